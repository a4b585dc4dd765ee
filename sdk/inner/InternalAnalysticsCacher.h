#pragma once
// The queue of a back end that is not ready yet (analytics, the social event log): events in the order
// they came, with a copy of their parameters. Unbounded and in memory, like the back end's own.
#include <deque>
#include <optional>
#include <string>

#include "sdk/AnalyticsParams.h"
#include "sdk/inner/InternalAnalysticsEvtPair.h"

namespace ThirdInnerSdk {

class InternalAnalysticsCacher {
public:
    void AppendCache(const std::string& name, const ThirdSdk::AnalyticsParams* dictParams, float value);
    bool HasCache() const { return !_lstCache.empty(); }
    // The oldest, or none when empty.
    std::optional<InternalAnalysticsEvtPair> PopCache();
    size_t size() const { return _lstCache.size(); }

private:
    std::deque<std::string> _lstCache;
};

}  // namespace ThirdInnerSdk
