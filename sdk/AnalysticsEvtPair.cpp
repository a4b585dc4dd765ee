#include "sdk/AnalysticsEvtPair.h"

#include <nlohmann/json.hpp>

#include "sdk/AnalyticsParamsJson.h"

namespace ThirdSdk {

std::string AnalysticsEvtPair::ToJson() const {
    nlohmann::ordered_json j;
    j["nameEvt"] = nameEvt;
    j["dictParams"] = dictParams ? AnalyticsParamsJson::ToJson(*dictParams) : nlohmann::ordered_json(nullptr);
    j["typeSdk"] = typeSdk;
    return j.dump();
}

bool AnalysticsEvtPair::FromJson(const std::string& text, AnalysticsEvtPair& out) {
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("nameEvt") || !j["nameEvt"].is_string() || !j.contains("typeSdk") ||
        !j["typeSdk"].is_number_integer())
        return false;
    out.nameEvt = j["nameEvt"].get<std::string>();
    out.typeSdk = j["typeSdk"].get<int>();
    out.dictParams.reset();
    if (j.contains("dictParams") && j["dictParams"].is_object()) out.dictParams = AnalyticsParamsJson::FromJson(j["dictParams"]);
    return true;
}

}  // namespace ThirdSdk
