/*
 * Compares a cached subscription with a store report, where a null pointer means that side has
 * none, and converts a report into a cache record. Product ids are not compared, so the caller
 * must pair the two.
 */
#include "store/SubLocalInfo.h"

#include "foundation/time/TimeUtils.h"
#include "store/PurchaseSubscriptData.h"

namespace Store {

bool SubLocalInfo::IsNew(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt) {
    return rmt && !local;
}

bool SubLocalInfo::IsRenew(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt) {
    return local && rmt && local->expTime < foundation::TimeUtils::ToUtcSecond(rmt->ExpireDate);
}

bool SubLocalInfo::IsDataChange(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt) {
    if (!rmt) return false;
    if (!local) return true;
    if (local->isFree != rmt->IsFree) return true;
    // An earlier end counts as well: 200 cached and 100 reported is a change, but not a renewal.
    return local->expTime != foundation::TimeUtils::ToUtcSecond(rmt->ExpireDate);
}

SubLocalInfo SubLocalInfo::Rmt2Local(const ThirdSdk::PurchaseSubscriptData& rmt) {
    return SubLocalInfo{rmt.ProductId, foundation::TimeUtils::ToUtcSecond(rmt.ExpireDate), rmt.IsFree};
}

}  // namespace Store
