#include "sdk/inner/InternalAnalysticsEvtPair.h"

#include "sdk/AnalyticsParamsJson.h"

#include <nlohmann/json.hpp>

namespace ThirdInnerSdk {

std::string InternalAnalysticsEvtPair::ToJson() const {
    nlohmann::ordered_json j;
    j["nameEvt"] = nameEvt;
    j["evtValue"] = evtValue;
    j["dictParams"] = dictParams ? ThirdSdk::AnalyticsParamsJson::ToJson(*dictParams) : nlohmann::ordered_json(nullptr);
    return j.dump();
}

bool InternalAnalysticsEvtPair::FromJson(const std::string& text, InternalAnalysticsEvtPair& out) {
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("nameEvt") || !j["nameEvt"].is_string()) return false;
    out.nameEvt = j["nameEvt"].get<std::string>();
    out.evtValue = j.contains("evtValue") && j["evtValue"].is_number() ? j["evtValue"].get<float>() : 0.0f;
    out.dictParams.reset();
    if (j.contains("dictParams") && j["dictParams"].is_object())
        out.dictParams = ThirdSdk::AnalyticsParamsJson::FromJson(j["dictParams"]);
    return true;
}

}  // namespace ThirdInnerSdk
