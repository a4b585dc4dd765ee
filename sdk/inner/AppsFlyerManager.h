/*
 * Stores the key, app id and event check it is given and does nothing further with them; a later
 * call replaces the earlier values.
 */
#pragma once
// The AppsFlyer attribution adapter: not wired; keeps its settings and its event check.
#include <string>

#include "foundation/core/Multicast.h"
#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AppsFlyerManager : public foundation::SingletonBase<AppsFlyerManager> {
public:
    using CheckSendAnalyticsEventCallback = foundation::Multicast<bool(std::string)>;
    void SetConfig(const std::string& key, const std::string& appId) {
        _appsFlyerKey = key;
        _appId = appId;
    }
    void SetCheckEventCallback(CheckSendAnalyticsEventCallback cb) { _checkEventCallback = std::move(cb); }
    const std::string& appId() const { return _appId; }

private:
    // The constructor is private, so the singleton base needs this friendship to create the
    // instance.
    friend class foundation::SingletonBase<AppsFlyerManager>;
    AppsFlyerManager() = default;

    // Of these two, only the app id has a getter.
    std::string _appsFlyerKey, _appId;
    CheckSendAnalyticsEventCallback _checkEventCallback;
};

}  // namespace ThirdInnerSdk
