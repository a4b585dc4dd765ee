/*
 * Converts event parameters to JSON and back according to each value's kind. The way back widens
 * numbers, so an int32_t 5 returns as an int64_t 5 and the reread map does not compare equal to
 * the original.
 */
#include "sdk/AnalyticsParamsJson.h"

#include <nlohmann/json.hpp>

namespace ThirdSdk {

nlohmann::ordered_json AnalyticsParamsJson::ToJson(const AnalyticsParams& params) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& entry : params) {
        const std::string& name =
            entry.first;  // a plain name: lambdas cannot capture a structured binding everywhere
        std::visit(
            [&j, &name](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    j[name] = nullptr;
                else
                    j[name] = v;
            },
            entry.second);
    }
    return j;
}

AnalyticsParams AnalyticsParamsJson::FromJson(const nlohmann::ordered_json& object) {
    AnalyticsParams p;
    if (!object.is_object()) return p;
    for (const auto& [name, v] : object.items()) {
        // Integers are tested before numbers in general, because is_number is true for both and
        // would make them doubles. An unsigned value above INT64_MAX, such as 9223372036854775808,
        // falls through to the double branch instead of wrapping to a negative.
        if (v.is_null())
            p.Set(name, std::monostate{});
        else if (v.is_boolean())
            p.Set(name, v.get<bool>());
        else if (v.is_number_integer() && (v.is_number_unsigned() ? v.get<uint64_t>() <= INT64_MAX : true))
            p.Set(name, v.get<int64_t>());
        else if (v.is_number())
            p.Set(name, v.get<double>());
        else if (v.is_string())
            p.Set(name, v.get<std::string>());
        else
            p.Set(name, v.dump());
    }
    return p;
}

}  // namespace ThirdSdk
