#pragma once
// The Bugly crash-reporting adapter: not wired; keeps its setting.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class BuglyManager : public foundation::SingletonBase<BuglyManager> {
public:
    void SetConfig(const std::string& appId) { _appId = appId; }
    const std::string& appId() const { return _appId; }

private:
    friend class foundation::SingletonBase<BuglyManager>;
    BuglyManager() = default;

    std::string _appId;
};

}  // namespace ThirdInnerSdk
