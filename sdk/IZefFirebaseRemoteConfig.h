#pragma once
// Remote configuration as the layer reads it: in-app defaults, key presence and typed values.
#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/core/Bytes.h"
#include "sdk/RemoteConfigValue.h"

namespace ThirdInnerSdk {

class IZefFirebaseRemoteConfig {
public:
    virtual ~IZefFirebaseRemoteConfig() = default;
    virtual void SetDefault(const ThirdSdk::RemoteConfigDict& dictCfg) = 0;
    virtual bool Contains(const std::string& key) = 0;

    // string, int64_t, double, bool and foundation::Bytes are read; any other type answers its default.
    template <class T>
    T GetValue(const std::string& key) {
        if constexpr (std::is_same_v<T, std::string>)
            return GetString(key);
        else if constexpr (std::is_same_v<T, int64_t>)
            return GetLong(key);
        else if constexpr (std::is_same_v<T, double>)
            return GetDouble(key);
        else if constexpr (std::is_same_v<T, bool>)
            return GetBool(key);
        else if constexpr (std::is_same_v<T, foundation::Bytes>)
            return GetBytes(key);
        else
            return T{};
    }

protected:
    virtual std::string GetString(const std::string& key) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual foundation::Bytes GetBytes(const std::string& key) = 0;
};

}  // namespace ThirdInnerSdk
