#pragma once
// The Adjust attribution adapter: not wired; keeps its setting.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AdjustManager : public foundation::SingletonBase<AdjustManager> {
public:
    void SetConfig(const std::string& appToken) { _appToken = appToken; }
    const std::string& appToken() const { return _appToken; }

private:
    friend class foundation::SingletonBase<AdjustManager>;
    AdjustManager() = default;

    std::string _appToken;
};

}  // namespace ThirdInnerSdk
