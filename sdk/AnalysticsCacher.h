#pragma once
// The game's events from before the analytics entry point was set up. Once the SDK layer has started
// they are sent in their order, PROCESS_CNT_PER_TICKER per main-thread pass, so a burst never stalls a
// frame; afterwards nothing more is cached.
#include <deque>
#include <string>

#include "foundation/core/SingletonBase.h"
#include "sdk/AnalyticsParams.h"

namespace ThirdSdk {

class AnalysticsCacher : public foundation::SingletonBase<AnalysticsCacher> {
public:
    static constexpr int PROCESS_CNT_PER_TICKER = 6;

    void AppendCache(const std::string& name, const AnalyticsParams* dictParams, int typeSdk);
    void ValidateCache();
    void OnProcessTicker();
    size_t size() const { return _lstCache.size(); }
    bool isValidated() const { return _isValidated; }

private:
    friend class foundation::SingletonBase<AnalysticsCacher>;
    AnalysticsCacher() = default;

    std::deque<std::string> _lstCache;
    bool _isValidated = false;
};

}  // namespace ThirdSdk
