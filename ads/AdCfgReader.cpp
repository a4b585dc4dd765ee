/*
 * Parses the text twice: a first pass only measures nesting, and the second builds the records.
 * The order matters because the record reader recurses, so its depth must be bounded beforehand.
 */
#include "ads/AdCfgReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/json/JsonCodec.h"

namespace Ad {

namespace {

// Deeper documents are refused before the record reader walks them recursively.
bool WithinDepth(const std::string& text) {
    // The root starts at depth 0, so a value inside 16 nested containers reports 16 and passes,
    // while one inside 17 reports 17 and is refused.
    bool deep = false;
    auto check = [&deep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > AdCfgReader::MAX_DEPTH) deep = true;
        return !deep;
    };
    // The false turns exceptions off. Malformed but shallow text therefore passes this check and
    // gets its error message from FromText.
    const nlohmann::json walked = nlohmann::json::parse(text, check, false);
    (void)walked;
    return !deep;
}

}  // namespace

bool AdCfgReader::Parse(const std::string& text, const std::string& source, AdCfg& out) {
    // Reset first, so a refused text cannot leave an earlier configuration in place.
    out = AdCfg{};
    std::string error;
    if (!WithinDepth(text)) {
        error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
    } else if (auto cfg = foundation::JsonCodec::FromText<AdCfg>(text, error)) {
        out = std::move(*cfg);
        return true;
    }
    engine::Log::Error(source, ": ", error, "; the game runs without ads");
    return false;
}

}  // namespace Ad
