#pragma once
// The Kochava attribution adapter: not wired; keeps its settings and the tracking permission.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class KochavaManager : public foundation::SingletonBase<KochavaManager> {
public:
    void SetConfig(const std::string& appGuid, bool needGetAttr) {
        _appGuid = appGuid;
        _isNeedGetAttr = needGetAttr;
    }
    void SetTrackingTransparency(bool allowed) { _isTrackingTransparency = allowed; }
    const std::string& appGuid() const { return _appGuid; }

private:
    // The constructor is private, so the singleton base needs friendship to create the instance.
    friend class foundation::SingletonBase<KochavaManager>;
    KochavaManager() = default;

    std::string _appGuid;
    bool _isNeedGetAttr = false;
    bool _isTrackingTransparency = false;
};

}  // namespace ThirdInnerSdk
