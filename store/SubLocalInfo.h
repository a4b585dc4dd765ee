#pragma once
// The locally cached state of one subscription, and how a store report compares with it.
#include <cstdint>
#include <string>

namespace ThirdSdk {
struct PurchaseSubscriptData;
}

namespace Store {

struct SubLocalInfo {
    std::string id;        // product id
    uint32_t expTime = 0;  // UTC seconds of the end of the period
    bool isFree = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("expTime", expTime);
        v("isFree", isFree);
    }

    static bool IsNew(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt);
    static bool IsRenew(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt);
    static bool IsDataChange(const SubLocalInfo* local, const ThirdSdk::PurchaseSubscriptData* rmt);
    static SubLocalInfo Rmt2Local(const ThirdSdk::PurchaseSubscriptData& rmt);
};

}  // namespace Store
