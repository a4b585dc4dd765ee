#pragma once
// Parameter maps kept for reuse between events, so that their storage is not made anew for each one.
// A map comes out cleared.
#include "engine/core/ObjectPool.h"
#include "sdk/AnalyticsParams.h"

namespace ThirdSdk {

class AnalyticsParamsPool : public engine::ObjectPool<AnalyticsParams> {
public:
    AnalyticsParamsPool() : ObjectPool(MakeOptions()) {}

private:
    static Options MakeOptions() {
        Options o;
        o.create = [] { return AnalyticsParams{}; };
        o.onTake = [](AnalyticsParams& p) { p.Clear(); };
        // Cleared maps are all equal, so the pool cannot tell a map returned twice.
        o.collectionCheck = false;
        return o;
    }
};

}  // namespace ThirdSdk
