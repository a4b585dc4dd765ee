/*
 * Plays the store's side for tests: it keeps the account's purchases and subscriptions and sends
 * them as events on the SDK bus. The constructor routes event work into CodePipeline's queue, and
 * nothing queued there runs until Drain, so a test raises events first and drains before checking.
 */
#include "store/support/TestStore.h"

#include <any>
#include <thread>

#include "foundation/time/CodePipeline.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"

namespace testing_support {

// The constructing thread is registered as the main thread, so the store has to be created on the
// thread that later calls Drain.
TestStore::TestStore() {
    foundation::CodePipeline::Init(std::this_thread::get_id());
    ThirdSdk::ThirdThread::inst().SetMainThread(
        ThirdSdk::ThirdEventMainThread(&foundation::CodePipeline::Push4Invoke));
}

void TestStore::BuySubscription(const std::string& productId, foundation::DateTime expireDate, bool isFree) {
    // Order ids count up from "order-1" within one store, so repeated purchases of a product stay
    // distinct.
    ThirdSdk::PurchaseData purchase{productId, "order-" + std::to_string(++_orders), false};
    purchases.push_back(purchase);
    subscriptions.emplace_back(productId, false, expireDate, isFree, std::chrono::seconds(0), false);
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_PURCHASE, purchase);
    ReportSubscriptions(subscriptions);
}

void TestStore::Restore() {
    for (const auto& purchase : purchases)
        ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_PURCHASE, purchase);
    // Sent after the purchases, in the same order as a new purchase; the lists are only read, so
    // restoring twice sends the same events twice.
    ReportSubscriptions(subscriptions);
}

void TestStore::FailPurchase(int32_t failCode) {
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_PURCHASE_FAILED, failCode);
}

void TestStore::ReportSubscriptions(const std::vector<ThirdSdk::PurchaseSubscriptData>& entries) {
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_SUBSCRIPTION_UPDATE, entries);
}

void TestStore::Drain() {
    // Work that runs may queue more, hence repeated passes until nothing is pending; the limit of
    // 100 ends the loop if work keeps queuing itself.
    for (int pass = 0; pass < 100 && foundation::CodePipeline::pendingCount() > 0; ++pass)
        foundation::CodePipeline::OnMainThreadUpdate();
}

}  // namespace testing_support
