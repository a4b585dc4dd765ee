#include "sdk/inner/GoogleCloudManager.h"

#include "engine/core/PlayerPrefs.h"

namespace ThirdInnerSdk {

void GoogleCloudManager::SetConfig(const std::string& userId, const std::string& version,
                                   float sendInterval) {
    _userId = userId;
    _version = version;
    _cloudSendInterval = sendInterval;
    if (engine::PlayerPrefs::HasKey(FIRST_VERSION_KEY)) {
        _firstVersion = engine::PlayerPrefs::GetString(FIRST_VERSION_KEY);
    } else {
        _firstVersion = version;
        engine::PlayerPrefs::SetString(FIRST_VERSION_KEY, version);
    }
}

// Nothing is sent, so there is no network to check; the desktop counts as connected.
bool GoogleCloudManager::CheckNetIsValid() {
    return true;
}

}  // namespace ThirdInnerSdk
