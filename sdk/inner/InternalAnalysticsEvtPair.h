#pragma once
// One queued event of a back end, as its queue keeps it: JSON with the members nameEvt, evtValue and
// dictParams (an object, or null for no parameters).
#include <optional>
#include <string>

#include "sdk/AnalyticsParams.h"

namespace ThirdInnerSdk {

struct InternalAnalysticsEvtPair {
    std::string nameEvt;
    float evtValue = 0;
    std::optional<ThirdSdk::AnalyticsParams> dictParams;

    std::string ToJson() const;
    // False when the text is not such a pair.
    static bool FromJson(const std::string& text, InternalAnalysticsEvtPair& out);
};

}  // namespace ThirdInnerSdk
