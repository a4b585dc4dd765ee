#pragma once
// Analytics parameters as a JSON object in their order: the integer kinds as integers, the floating
// kinds as numbers, strings, bools and null as themselves. Read back, integers come as int64_t and
// numbers with a fraction as double; an object or array value comes as its JSON text.
#include <nlohmann/json_fwd.hpp>

#include "sdk/AnalyticsParams.h"

namespace ThirdSdk {

class AnalyticsParamsJson {
public:
    static nlohmann::ordered_json ToJson(const AnalyticsParams& params);
    static AnalyticsParams FromJson(const nlohmann::ordered_json& object);
};

}  // namespace ThirdSdk
