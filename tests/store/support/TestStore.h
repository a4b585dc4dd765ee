#pragma once
// The test store: raises the purchase, failure and subscription events on the SDK bus the way a store
// manager does. What it owns belongs to the store account, so it outlives a reinstall of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "store/PurchaseData.h"
#include "store/PurchaseSubscriptData.h"

namespace testing_support {

class TestStore {
public:
    // Binds the SDK hand-off to the main-thread queue, as the start-up does.
    TestStore();

    // A subscription bought now, ending at `expireDate`: the purchase, then every subscription.
    void BuySubscription(const std::string& productId, foundation::DateTime expireDate, bool isFree = false);
    // The account's purchases again, then its subscriptions.
    void Restore();
    void FailPurchase(int32_t failCode);
    // Raises the subscription update with the given entries as they stand.
    void ReportSubscriptions(const std::vector<ThirdSdk::PurchaseSubscriptData>& entries);
    // Runs what the events posted.
    static void Drain();

    std::vector<ThirdSdk::PurchaseData> purchases;
    std::vector<ThirdSdk::PurchaseSubscriptData> subscriptions;

private:
    int _orders = 0;
};

}  // namespace testing_support
