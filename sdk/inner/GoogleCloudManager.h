#pragma once
// The cloud event log adapter: not wired; keeps its settings, the game's total play time and the first
// version the player ran ("log_cloud_first_version").
#include <cstdint>
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class GoogleCloudManager : public foundation::SingletonBase<GoogleCloudManager> {
public:
    static constexpr const char* FIRST_VERSION_KEY = "log_cloud_first_version";

    void SetConfig(const std::string& userId, const std::string& version, float sendInterval);
    void UpdateGameTotalTime(int64_t seconds) { _totalGameTime = seconds; }
    // The level parameter of its events: the game's level as decimal text, "" without a level callback.
    static std::string LevelText();
    static bool CheckNetIsValid();

    const std::string& firstVersion() const { return _firstVersion; }
    int64_t totalGameTime() const { return _totalGameTime; }
    const std::string& userId() const { return _userId; }
    const std::string& version() const { return _version; }
    float cloudSendInterval() const { return _cloudSendInterval; }

private:
    friend class foundation::SingletonBase<GoogleCloudManager>;
    GoogleCloudManager() = default;

    std::string _userId, _version, _firstVersion;
    float _cloudSendInterval = 0;
    int64_t _totalGameTime = 0;
};

}  // namespace ThirdInnerSdk
