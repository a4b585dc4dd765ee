#pragma once
// The mini-game platform's adapter: not wired; keeps its settings, and turns the platform's callbacks
// into bus events should that platform ever call them.
#include <map>
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class StarkSDKManager : public foundation::SingletonBase<StarkSDKManager> {
public:
    static constexpr float MIN_RECORD_SEC = 3.0f;

    void SetConfig(const std::string& appId, const std::string& secret, const std::string& appVersion);
    // A launch from the home page's sidebar card changes the reward.
    void OnLaunch(const std::map<std::string, std::string>& launchParams);
    void OnSceneChecked(bool result);
    void OnShortcutChecked(bool exist);
    void OnRecordShared(bool succeeded);
    void OnRecordStopped(float recordSeconds);

    const std::string& appId() const { return _appId; }
    const std::string& appVersion() const { return _appVersion; }

private:
    friend class foundation::SingletonBase<StarkSDKManager>;
    StarkSDKManager() = default;

    std::string _appId, _secret, _appVersion;
};

}  // namespace ThirdInnerSdk
