#pragma once
// The Tenjin attribution adapter: not wired; keeps its key and counts as started when it has one.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class TenjinManager : public foundation::SingletonBase<TenjinManager> {
public:
    void SetConfig(const std::string& apiKey) { _apiKey = apiKey; }
    void Init() { _hasInitComplete = !_apiKey.empty(); }

private:
    friend class foundation::SingletonBase<TenjinManager>;
    TenjinManager() = default;

    std::string _apiKey;
    bool _hasInitComplete = false;
};

}  // namespace ThirdInnerSdk
