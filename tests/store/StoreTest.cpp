/*
 * Runs the store code against a test store that raises purchase, failure and subscription events,
 * and checks the no-ads right, the subscription expiry and what reaches the preferences file. An
 * event only queues its work, so the usual order is IAPCenter's Init, then the store action, then
 * Drain, then the checks. Stored values are read back after reopening the file, which separates
 * what was saved from what is merely held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/PrefsDef.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/core/MsgType.h"
#include "foundation/support/TempDir.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/ThirdEvent.h"
#include "store/IAPCenter.h"
#include "store/IAPProductId.h"
#include "store/StoreModel.h"
#include "store/SubInfoCache.h"
#include "store/support/TestStore.h"

using namespace Store;
using testing_support::TempDir;
using testing_support::TestStore;

namespace {

// Counts from the moment of the call; a negative value gives a time already past, as the expired
// report uses.
foundation::DateTime InSeconds(double s) {
    return foundation::DateTime::UtcNow().AddSeconds(s);
}

// Gives each test a preferences file in a folder of its own and a store whose constructor has
// already bound the event queue to this thread before SetUp runs. noAdHooks counts how often
// NO_AD_UPDATE fires, so tests can tell one announcement from several. The hook captures the
// fixture, so TearDown clears it before the fixture goes away.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        foundation::MsgType::NO_AD_UPDATE = [this] { ++noAdHooks; };
    }
    void TearDown() override {
        foundation::MsgType::NO_AD_UPDATE.Clear();
        engine::PlayerPrefs::Close();
    }
    // Reads a key as a later run would: from the file.
    std::string Stored(const char* key) {
        // Closing first makes the value come from the file and not from the open instance. The
        // marker for a missing key keeps it apart from a key that holds a text.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key, "") : "<absent>";
    }
    int StoredInt(const char* key) {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        // The default of -1 tells a key that was never written from a stored 0 or 1.
        return engine::PlayerPrefs::GetInt(key, -1);
    }

    TempDir dir{"store"};
    TestStore store;
    int noAdHooks = 0;
};

}  // namespace

TEST_F(StoreTest, WithNothingStoredThereIsNoSubscription) {
    StoreModel& model = StoreModel::inst();
    EXPECT_EQ(model.subscriptionExpireTime(), 0u);
    EXPECT_FALSE(model.subscribed());
    EXPECT_FALSE(model.hasSubscribe());
}

TEST_F(StoreTest, AnActiveSubscriptionGrantsAndStoresTheNoAdsRightOnce) {
    IAPCenter::inst().Init();
    store.BuySubscription(IAPProductId::SUBSCRIPTION_MONTH, InSeconds(30 * 86400));
    // Until the queue is drained the purchase and the subscription report have not been handled.
    TestStore::Drain();
    EXPECT_TRUE(IAPCenter::inst().isNoAd());
    EXPECT_TRUE(StoreModel::inst().subscribed());
    EXPECT_EQ(noAdHooks, 1);

    // The same list again: the right is already held, so the hook count has to stay at 1.
    store.ReportSubscriptions(store.subscriptions);
    TestStore::Drain();
    EXPECT_EQ(noAdHooks, 1);
    EXPECT_EQ(StoredInt(app::PrefsDef::HAS_BUY_NO_AD), 1);
}

TEST_F(StoreTest, TheExpiryOnlyGrows) {
    IAPCenter::inst().Init();
    // Taken before the entries are built, whose end times read the clock again; the tolerance of 2
    // s below covers a second passing in between.
    const uint32_t now = foundation::TimeUtils::UtcSecond();
    const auto entry = [&](double s, bool expired = false) {
        return ThirdSdk::PurchaseSubscriptData(IAPProductId::SUBSCRIPTION_WEEK, expired, InSeconds(s), false,
                                               std::chrono::seconds(0), false);
    };
    // Two end times in one report: the later one, 3000 s ahead, has to win.
    store.ReportSubscriptions({entry(2000), entry(3000)});
    TestStore::Drain();
    const uint32_t later = StoreModel::inst().subscriptionExpireTime();
    EXPECT_NEAR(static_cast<double>(later), now + 3000.0, 2.0);

    // A later report that knows only the end at 2000 s must not pull the expiry back from 3000 s,
    // in memory or in the file.
    store.ReportSubscriptions({entry(2000)});
    TestStore::Drain();
    EXPECT_EQ(StoreModel::inst().subscriptionExpireTime(), later);
    EXPECT_EQ(Stored(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME), std::to_string(later));
}

TEST_F(StoreTest, ExpiredOrForeignReportsNeitherRaiseTheExpiryNorTouchTheRight) {
    IAPCenter::inst().Init();
    store.ReportSubscriptions({ThirdSdk::PurchaseSubscriptData(
        IAPProductId::SUBSCRIPTION_WEEK, true, InSeconds(-60), false, std::chrono::seconds(0), false)});
    TestStore::Drain();
    EXPECT_EQ(StoreModel::inst().subscriptionExpireTime(), 0u);
    EXPECT_EQ(Stored(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME), "0");  // stored, unchanged
    EXPECT_FALSE(IAPCenter::inst().isNoAd());

    // With the key removed, a write caused by the next event would show up as a value in place of
    // the missing marker.
    engine::PlayerPrefs::DeleteKey(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME);
    // The payload is a string where the handler expects a list of subscriptions, so the event has
    // to be dropped without storing anything.
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_SUBSCRIPTION_UPDATE, std::string("not a list"));
    TestStore::Drain();
    EXPECT_EQ(Stored(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME), "<absent>");
    EXPECT_EQ(noAdHooks, 0);
}

TEST_F(StoreTest, RestoreAfterAReinstallGivesTheRightBack) {
    // The account bought a year subscription on the earlier install; this data folder is fresh.
    store.subscriptions.emplace_back(IAPProductId::SUBSCRIPTION_YEAR, false, InSeconds(200 * 86400.0), false,
                                     std::chrono::seconds(0), false);
    // The account's lists are filled directly, not through BuySubscription, so no event goes out
    // and the right is still missing after Init.
    store.purchases.push_back({IAPProductId::SUBSCRIPTION_YEAR, "order-old", false});
    IAPCenter::inst().Init();
    EXPECT_FALSE(IAPCenter::inst().isNoAd());

    // Replays the old purchase and the subscription list; together they must bring back the right,
    // its stored flag and the expiry, with a single announcement.
    store.Restore();
    TestStore::Drain();
    EXPECT_TRUE(IAPCenter::inst().isNoAd());
    EXPECT_EQ(noAdHooks, 1);
    EXPECT_EQ(StoredInt(app::PrefsDef::HAS_BUY_NO_AD), 1);
    EXPECT_EQ(Stored(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME),
              std::to_string(StoreModel::inst().subscriptionExpireTime()));
}

TEST_F(StoreTest, SetIsNoAdWritesAndAnnouncesOnlyChanges) {
    IAPCenter& center = IAPCenter::inst();
    center.SetIsNoAd(true, false);
    // Setting the value it already has must not fire the hook a second time.
    center.SetIsNoAd(true, false);
    EXPECT_EQ(noAdHooks, 1);
    EXPECT_EQ(StoredInt(app::PrefsDef::HAS_BUY_NO_AD), 1);

    // Changes the right in memory and announces it, but the stored flag stays 1, so a later run
    // would start with the right again.
    center.DevSetNoAd(false);  // this run only
    EXPECT_EQ(noAdHooks, 2);
    EXPECT_FALSE(center.isNoAd());
    EXPECT_EQ(StoredInt(app::PrefsDef::HAS_BUY_NO_AD), 1);
}

TEST_F(StoreTest, DevExpireLeavesARecordedButEndedSubscription) {
    // Leaves an expiry of 100, that is 100 s after the epoch: not 0, so a subscription counts as
    // recorded, yet long past, so it is not active.
    StoreModel::inst().DevExpire();
    EXPECT_FALSE(StoreModel::inst().subscribed());
    EXPECT_TRUE(StoreModel::inst().hasSubscribe());
    EXPECT_EQ(Stored(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME), "100");
}

TEST_F(StoreTest, AFailedPurchaseAsksForTheConfirmationAndOtherPayloadsAreIgnored) {
    int asked = 0;
    // Adds 1 for each log line that equals the warning exactly; the request for the window can be
    // seen only through this text.
    const int listener = engine::Log::AddListener([&asked](engine::LogLevel, std::string_view text) {
        // The game registers no confirmation window: the window manager refuses with its warning.
        asked += text == "@WindowManager unregister CONFIRM";
    });
    IAPCenter::inst().Init();
    // Neither a text "3" nor a missing payload is the int32_t code that FailPurchase sends, so
    // neither may ask for the window.
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_PURCHASE_FAILED, std::string("3"));
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IAP_PURCHASE_FAILED);
    TestStore::Drain();
    EXPECT_EQ(asked, 0);
    store.FailPurchase(3);
    TestStore::Drain();
    EXPECT_EQ(asked, 1);
    // The listener holds a reference to the local counter, so it has to go before the function
    // returns.
    engine::Log::RemoveListener(listener);
}

// Runs without the fixture so that the bad text is in the preferences before the test touches
// StoreModel, which then meets it on loading.
TEST(StoreModelLoadTest, AStoredExpiryThatIsNotAnUnsignedDecimalReadsAsNeverSubscribed) {
    TempDir dir("store_expiry");
    engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
    engine::PlayerPrefs::SetString(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME, "-5");
    // The warning count runs on from earlier logging, so only the difference means something:
    // exactly one warning for the rejected text.
    const int warnings = engine::Log::WarningCount();
    EXPECT_EQ(StoreModel::inst().subscriptionExpireTime(), 0u);
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    engine::PlayerPrefs::Close();
}
