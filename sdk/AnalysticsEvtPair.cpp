/*
 * Writes one event as JSON text and reads it back, refusing text without a string name and an
 * integer SDK type.
 */
#include "sdk/AnalysticsEvtPair.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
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
    auto j = engine::JsonText::ParseOrDiscarded<nlohmann::ordered_json>(text);
    if (!j.is_object() || !j.contains("nameEvt") || !j["nameEvt"].is_string() || !j.contains("typeSdk") ||
        !j["typeSdk"].is_number_integer())
        return false;
    out.nameEvt = j["nameEvt"].get<std::string>();
    // The name in out is already overwritten when this fails, so a caller must not use out after
    // false.
    if (!engine::JsonText::Number(j["typeSdk"], out.typeSdk)) return false;
    // Missing or null parameters leave this empty, while {} gives a map that is present but has no
    // entries.
    out.dictParams.reset();
    if (j.contains("dictParams") && j["dictParams"].is_object())
        out.dictParams = AnalyticsParamsJson::FromJson(j["dictParams"]);
    return true;
}

}  // namespace ThirdSdk
