/*
 * Runs the ad agent inside a real engine runtime, with preferences in a temporary directory and a
 * test store behind the purchase centre. Each test starts the agent through the completion hook
 * and then observes shared state: the trader, the ad clock in ADUtil and the no-ads flag. The
 * banner test also lays a test ad network and a placeholder over the started agent, because the
 * deployed configuration by itself yields no reward from any show.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "ads/ADTrader.h"
#include "ads/ADUtil.h"
#include "ads/AdAgent.h"
#include "ads/AdLabor.h"
#include "ads/AdSceneName.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"
#include "ads/support/TestBannerHolder.h"
#include "app/data/PrefsDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/core/MsgType.h"
#include "foundation/support/TempDir.h"
#include "sdk/ThirdEvent.h"
#include "store/IAPCenter.h"
#include "store/IAPProductId.h"
#include "store/support/TestStore.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;
using testing_support::TestBannerHolder;
using testing_support::TestStore;

namespace {

// The start-up test compares the length of this list, 11, with the number of deployed scenes, so a
// scene added to the configuration has to be added here too.
const char* const kScenes[] = {
    AdSceneName::SCN_INSERT_START,      AdSceneName::SCN_NATIVE_SETTLE, AdSceneName::SCN_BANNER,
    AdSceneName::SCN_INSERT_GAME_START, AdSceneName::SCN_INSERT_NOCD,   AdSceneName::SCN_VIDEO_POWER,
    AdSceneName::SCN_VIDEO_HINT,        AdSceneName::SCN_VIDEO_TIME,    AdSceneName::SCN_VIDEO_KEYS,
    AdSceneName::SCN_VIDEO_RWD,         AdSceneName::SCN_VIDEO_HOME_ASK};

class AdAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        agent = engine::GameObject::Create("AdAgent")->AddComponent<AdAgent>();
    }
    // The runtime goes down first, so preferences stay open while components are torn down.
    void TearDown() override {
        engine::Runtime::inst().Shutdown();
        engine::PlayerPrefs::Close();
    }
    void Frame() {
        engine::Runtime::inst().Tick(1.0f / 60.0f, 0.0f);
        TestStore::Drain();
    }
    // What the SDK layer's start-up does on TET_THIRD_SDK_INIT_COMPLETE.
    void SdkComplete() {
        foundation::MsgType::LOBBY_THIRD_INIT_COMPLETE();
        Frame();
    }

    // Holds the preferences file; TearDown closes the database before members are destroyed, so
    // the directory is removed only afterwards.
    testing_support::TempDir dir{"adagent"};
    TestStore store;  // binds the SDK hand-off
    AdAgent* agent = nullptr;
};

}  // namespace

TEST_F(AdAgentTest, StartsOnTheCompletionHookFeedsTheClockAndEveryShowEndsWithoutReward) {
    Frame();
    EXPECT_FALSE(agent->hasInit());
    EXPECT_FALSE(ADTrader::inst().hasInit);

    SdkComplete();
    EXPECT_TRUE(agent->hasInit());
    EXPECT_TRUE(agent->isStart());
    EXPECT_TRUE(ADTrader::inst().hasInit);
    EXPECT_FALSE(ADTrader::inst().strCacheTest().empty());
    SdkComplete();  // once only
    EXPECT_EQ(ADTrader::inst().cfgAd().scenes.size(), std::size(kScenes));

    // The total is checked with no frame in between, so each callback has to run inside Show
    // itself; one skipped callback would leave 10 instead of 11.
    int closes = 0;
    for (const char* scene : kScenes) {
        ADTrader::Show(scene, ADExternalHandleDef::calleeBool2Void([&closes](bool reward) {
                           EXPECT_FALSE(reward);
                           ++closes;
                       }));
    }
    EXPECT_EQ(closes, static_cast<int>(std::size(kScenes)));

    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(ADUtil::realtimeSinceStartup, engine::Time::realtimeSinceStartup());
}

TEST_F(AdAgentTest, TheNoAdsPurchaseClosesAShowingBannerAndHidesThePlaceholder) {
    SdkComplete();
    TestAdNetwork net;
    ASSERT_TRUE(net.Deploy(AdCfgText()
                               .Unit("b1", "banner")
                               .Unit("v1", "reward.video")
                               .Group("g_banner", {"b1"})
                               .Group("g_video", {"v1"})
                               .Scene(AdSceneName::SCN_BANNER, {"g_banner"})
                               .Scene(AdSceneName::SCN_VIDEO_RWD, {"g_video"}, 1)
                               .str()));
    // The purchase centre is initialised and the holder built before the event is sent, because
    // the holder's constructor binds the show and hide hooks that the event leads to.
    Store::IAPCenter::inst().Init();
    TestBannerHolder holder;

    // The network reports ready: the placeholder's show step asks for a banner and reserves its height.
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_AD_INIT_COMPLETE);
    Frame();
    EXPECT_TRUE(AdLabor::hasInit);
    EXPECT_EQ(holder.height, 70.0f);
    // Passes the current ad time, so no time elapses: the call only settles loads already due and
    // runs what the units posted.
    net.At(ADUtil::realtimeSinceStartup);
    ASSERT_TRUE(net.banner("b1").showing());
    // A second show step is needed because the first only requested the banner; now that it is
    // loaded, this one makes it visible. The height stays 70.
    holder.ShowBanner();
    EXPECT_TRUE(net.banner("b1").visible);

    store.BuySubscription(Store::IAPProductId::SUBSCRIPTION_MONTH,
                          foundation::DateTime::UtcNow().AddSeconds(30 * 86400.0));
    Frame();
    EXPECT_TRUE(Store::IAPCenter::inst().isNoAd());
    EXPECT_TRUE(ADUtil::isBuyNoAd);
    EXPECT_FALSE(net.banner("b1").visible);
    EXPECT_FALSE(net.banner("b1").showing());
    // HideBanner zeroes the height only after a show, so 0 here proves that the purchase reached
    // the hide hook.
    EXPECT_EQ(holder.height, 0.0f);

    // Banners stay away; the rewarded video, which ignores the purchase, still loads.
    ADTrader::Load(AdSceneName::SCN_BANNER);
    ADTrader::Load(AdSceneName::SCN_VIDEO_RWD);
    net.At(ADUtil::realtimeSinceStartup + 1);
    // The one load counted is the one from before the purchase; the Load call above added none.
    EXPECT_EQ(net.banner("b1").loadCalls, 1);
    EXPECT_TRUE(ADTrader::IsAvaiable(AdSceneName::SCN_VIDEO_RWD, true));
}

TEST_F(AdAgentTest, AnOwnedRightDropsTheLimitedAdsAtStart) {
    // The right is set before the agent starts, so no purchase change follows and the agent has to
    // pick up the existing state itself.
    Store::IAPCenter::inst().DevSetNoAd(true);
    SdkComplete();
    EXPECT_TRUE(ADUtil::isBuyNoAd);
}
