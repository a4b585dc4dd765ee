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
    static bool CheckNetIsValid();

    const std::string& userId() const { return _userId; }
    const std::string& version() const { return _version; }

private:
    friend class foundation::SingletonBase<GoogleCloudManager>;
    GoogleCloudManager() = default;

    std::string _userId, _version, _firstVersion;
    float _cloudSendInterval = 0;
    int64_t _totalGameTime = 0;
};

}  // namespace ThirdInnerSdk
