/*
 * Turns a queued event into JSON text and back, keeping "no parameters" distinct from an empty
 * set.
 */
#include "sdk/inner/InternalAnalysticsEvtPair.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "sdk/AnalyticsParamsJson.h"

namespace ThirdInnerSdk {

std::string InternalAnalysticsEvtPair::ToJson() const {
    nlohmann::ordered_json j;
    j["nameEvt"] = nameEvt;
    j["evtValue"] = evtValue;
    j["dictParams"] =
        dictParams ? ThirdSdk::AnalyticsParamsJson::ToJson(*dictParams) : nlohmann::ordered_json(nullptr);
    return j.dump();
}

bool InternalAnalysticsEvtPair::FromJson(const std::string& text, InternalAnalysticsEvtPair& out) {
    auto j = engine::JsonText::ParseOrDiscarded<nlohmann::ordered_json>(text);
    // Only the name is required; out is untouched when this fails.
    if (!j.is_object() || !j.contains("nameEvt") || !j["nameEvt"].is_string()) return false;
    out.nameEvt = j["nameEvt"].get<std::string>();
    out.evtValue = 0.0f;
    // A missing or non-numeric value counts as 0 and does not reject the event.
    if (j.contains("evtValue") && !engine::JsonText::Number(j["evtValue"], out.evtValue)) out.evtValue = 0.0f;
    // Clears what a reused out may hold, so null parameters stay unset.
    out.dictParams.reset();
    if (j.contains("dictParams") && j["dictParams"].is_object())
        out.dictParams = ThirdSdk::AnalyticsParamsJson::FromJson(j["dictParams"]);
    return true;
}

}  // namespace ThirdInnerSdk
