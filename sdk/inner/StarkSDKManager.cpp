/*
 * Stores the platform settings and translates each platform callback into a bus event with a bool
 * payload. The callbacks share no state with the settings, so they work in any order.
 */
#include "sdk/inner/StarkSDKManager.h"

#include "sdk/ThirdEvent.h"

namespace ThirdInnerSdk {

using ThirdSdk::ThirdEvent;

void StarkSDKManager::SetConfig(const std::string& appId, const std::string& secret,
                                const std::string& appVersion) {
    _appId = appId;
    _secret = secret;
    _appVersion = appVersion;
}

void StarkSDKManager::OnLaunch(const std::map<std::string, std::string>& p) {
    auto from = p.find("launchFrom");
    auto location = p.find("location");
    // Both launch parameters must be present and match; the end() tests come first because a
    // missing key has no value to read.
    if (from != p.end() && from->second == "homepage" && location != p.end() &&
        location->second == "sidebar_card")
        ThirdEvent::inst().SendEvent(ThirdSdk::TET_STARK_REWARD_CHANGE, true);
}

void StarkSDKManager::OnSceneChecked(bool result) {
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_STARK_CHECK_SIDEBAR, result);
}

void StarkSDKManager::OnShortcutChecked(bool exist) {
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_STARK_SHORTCUT_EXIST, exist);
}

void StarkSDKManager::OnRecordShared(bool succeeded) {
    // A failed share raises nothing; false on this event comes from OnRecordStopped.
    if (succeeded) ThirdEvent::inst().SendEvent(ThirdSdk::TET_STARK_RECORD_SHARE, true);
}

void StarkSDKManager::OnRecordStopped(float recordSeconds) {
    // A 2.9-second recording reports false, while one of exactly 3 seconds raises nothing.
    if (recordSeconds < MIN_RECORD_SEC) ThirdEvent::inst().SendEvent(ThirdSdk::TET_STARK_RECORD_SHARE, false);
}

}  // namespace ThirdInnerSdk
