/*
 * Stores two settings in memory and hands them back by const reference, without passing them on to
 * anything.
 */
#pragma once
// The UMeng analytics adapter: not wired; keeps its settings.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class UMengManager : public foundation::SingletonBase<UMengManager> {
public:
    void SetConfig(const std::string& appKey, const std::string& channelId) {
        _appKey = appKey;
        _channelId = channelId;
    }
    // Empty until SetConfig runs; a later SetConfig replaces both texts, and references already
    // handed out then show the new ones.
    const std::string& appKey() const { return _appKey; }
    const std::string& channelId() const { return _channelId; }

private:
    friend class foundation::SingletonBase<UMengManager>;
    UMengManager() = default;

    std::string _appKey, _channelId;
};

}  // namespace ThirdInnerSdk
