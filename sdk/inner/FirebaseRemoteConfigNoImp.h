#pragma once
// The remote configuration of a platform without one: ignores defaults, contains nothing, and every
// read answers the default of its type.
#include "sdk/IZefFirebaseRemoteConfig.h"

namespace ThirdInnerSdk {

class FirebaseRemoteConfigNoImp : public IZefFirebaseRemoteConfig {
public:
    void SetDefault(const ThirdSdk::RemoteConfigDict&) override {}
    bool Contains(const std::string&) override { return false; }

protected:
    std::string GetString(const std::string&) override { return ""; }
    int64_t GetLong(const std::string&) override { return 0; }
    double GetDouble(const std::string&) override { return 0; }
    bool GetBool(const std::string&) override { return false; }
    foundation::Bytes GetBytes(const std::string&) override { return nullptr; }
};

}  // namespace ThirdInnerSdk
