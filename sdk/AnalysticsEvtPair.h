#pragma once
// One game event waiting for the SDK layer's start-up, as the start-up cache keeps it: JSON with the
// members nameEvt, dictParams (an object, or null) and typeSdk.
#include <optional>
#include <string>

#include "sdk/AnalyticsParams.h"

namespace ThirdSdk {

struct AnalysticsEvtPair {
    std::string nameEvt;
    std::optional<AnalyticsParams> dictParams;
    int typeSdk = 0;

    std::string ToJson() const;
    static bool FromJson(const std::string& text, AnalysticsEvtPair& out);
};

}  // namespace ThirdSdk
