#pragma once
// Reads a remote-configuration value: the Android-specific variant first, then the key, then the
// game's built-in default, then the type's default.
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "foundation/core/SingletonBase.h"
#include "sdk/IZefFirebaseRemoteConfig.h"
#include "sdk/ThirdSDK.h"
#include "startup/RmtCfgDef.h"

namespace app {

class RmtCfg : public foundation::SingletonBase<RmtCfg> {
public:
    static std::string FormatKey(const std::string& key, bool fixPlatform) {
        return (fixPlatform ? "and_" : "") + key;
    }

    // From the SDK layer's remote configuration.
    template <class T>
    T FetchRmtValue(const std::string& key) {
        return FetchRmtValue<T>(ThirdSdk::ThirdSDK::inst().GetRemoteConfigInterface(), key);
    }

    template <class T>
    static T FetchRmtValue(ThirdInnerSdk::IZefFirebaseRemoteConfig& remote, const std::string& key) {
        const std::string platformKey = FormatKey(key, true);
        if (remote.Contains(platformKey)) return remote.GetValue<T>(platformKey);
        if (remote.Contains(key)) return remote.GetValue<T>(key);
        if (RmtCfgDef::defaultCfg) {
            auto it = RmtCfgDef::defaultCfg->find(key);
            if (it != RmtCfgDef::defaultCfg->end()) return Convert<T>(it->second);
        }
        return T{};
    }

private:
    // Strings stay strings, numbers and bools convert among themselves (a number out of T's range, or
    // any other pair, gives T's default).
    template <class T>
    static T Convert(const ThirdSdk::RemoteConfigValue& value) {
        return std::visit(
            [](const auto& v) -> T {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, V>)
                    return v;
                else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<V>)
                    return v >= static_cast<V>(std::numeric_limits<T>::min()) &&
                                   v < static_cast<V>(std::numeric_limits<T>::max()) + 1
                               ? static_cast<T>(v)
                               : T{};
                else if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<V>)
                    return static_cast<T>(v);
                else
                    return T{};
            },
            value);
    }
};

}  // namespace app
