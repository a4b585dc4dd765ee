#pragma once
// The subscription entitlement: an expiry time that store reports can only move later.
#include <cstdint>
#include <vector>

#include "foundation/core/SingletonBase.h"
#include "foundation/time/DateTime.h"

namespace ThirdSdk {
struct PurchaseSubscriptData;
}

namespace Store {

class StoreModel : public foundation::SingletonBase<StoreModel> {
public:
    // UTC seconds of the end of the subscription; 0 = never subscribed.
    uint32_t subscriptionExpireTime() const { return _subscriptionExpireTime; }
    void setSubscriptionExpireTime(uint32_t value) { _subscriptionExpireTime = value; }
    bool subscribed() const;
    bool hasSubscribe() const { return _subscriptionExpireTime != 0; }
    foundation::DateTime subscriptionExpireDate() const;

    // Takes the latest end among the live entries when it is later than the stored one, and stores it.
    void UpdateSubscriptionInfo(const std::vector<ThirdSdk::PurchaseSubscriptData>* lstSubscriptionInfo);
    void DevExpire();

private:
    friend class foundation::SingletonBase<StoreModel>;
    StoreModel();
    void Store();

    uint32_t _subscriptionExpireTime = 0;
};

}  // namespace Store
