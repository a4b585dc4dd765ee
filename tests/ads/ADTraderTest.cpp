/*
 * Drives ADTrader against a scripted ad network: each test loads scenes, plays the unit's part
 * (impression, reward, close, failure) and checks the callbacks, the availability and the
 * monitor's counters. Time is simulated; net.At sets the clock and lets pending ad work run, so
 * what a close or a failure causes is checked after the next At. Callbacks write short words into
 * calls, which makes their number and order comparable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADTrader.h"
#include "ads/ADUtil.h"
#include "ads/AdMonitor.h"
#include "ads/INativeWrapper.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;

namespace {

class ADTraderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two interstitial scenes use separate groups and units but the same cool-down of 120,
        // which the blocking test depends on. The video group has 0, so its tests need no waiting.
        ASSERT_TRUE(net.Deploy(AdCfgText()
                                   .Unit("i1", "interstitial")
                                   .Unit("i2", "interstitial")
                                   .Unit("v1", "reward.video")
                                   .Group("g_itst", {"i1"}, 120)
                                   .Group("g_itst2", {"i2"}, 120)
                                   .Group("g_video", {"v1"}, 0)
                                   .Scene("scn_insert_game_start", {"g_itst"})
                                   .Scene("scn_insert_start", {"g_itst2"})
                                   .Scene("scn_video_hint", {"g_video"}, 1)
                                   .str()));
        net.At(1);
    }
    // Loads a scene and lets its unit finish loading.
    void Ready(const std::string& scene) {
        ADTrader::Load(scene);
        // Passing the present time runs the pending load without moving the clock, so cool-down
        // sums in the tests stay exact.
        net.At(ADUtil::realtimeSinceStartup);
    }

    TestAdNetwork net;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(ADTraderTest, AnUnconfiguredSceneRunsNoCallbackAndAnEmptyOneOnlyTheVideoClose) {
    ADTrader::Show("scn_nowhere", ADExternalHandleDef::calleeVoid2Void([this] { calls.push_back("close"); }));
    ADTrader::Show("scn_nowhere", ADExternalHandleDef::calleeBool2Void(
                                      [this](bool r) { calls.push_back(r ? "video+" : "video-"); }));
    // Neither kind of close action ran, not even the video one with false.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ADTrader::IsAvaiable("scn_nowhere"));
    ADTrader::ShowNative(
        "scn_nowhere", ADExternalHandleDef::calleeFetchNative2Show([this](std::shared_ptr<INativeWrapper> w) {
            calls.push_back(w ? "native" : "none");
        }));
    // Unlike the two shows, a native request is answered for an unknown scene as well, with a null
    // wrapper.
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    // Drops the "none" so that the last check sees the second half alone.
    calls.clear();

    // Configured, nothing loaded: the close action is dropped unrun, the video close runs with false.
    ADTrader::Show("scn_video_hint",
                   ADExternalHandleDef::calleeVoid2Void([this] { calls.push_back("close"); }));
    ADTrader::Show("scn_video_hint", ADExternalHandleDef::calleeBool2Void(
                                         [this](bool r) { calls.push_back(r ? "video+" : "video-"); }));
    EXPECT_EQ(calls, std::vector<std::string>{"video-"});
}

TEST_F(ADTraderTest, AFirstShowWaitsForTwiceTheCoolDownAndAShowBlocksEveryGroupWithTheSameCoolDown) {
    Ready("scn_insert_game_start");
    Ready("scn_insert_start");
    // One second short of 2 * 120 = 240.
    net.At(239);
    EXPECT_FALSE(ADTrader::IsAvaiable("scn_insert_game_start"));
    // The show is attempted although the scene is unavailable, to prove that Show itself holds
    // back and not just IsAvaiable.
    ADTrader::Show("scn_insert_game_start");
    EXPECT_EQ(net.unit("i1").showCalls, 0);

    net.At(240);
    ASSERT_TRUE(ADTrader::IsAvaiable("scn_insert_game_start"));
    ADTrader::Show("scn_insert_game_start",
                   ADExternalHandleDef::calleeVoid2Void([this] { calls.push_back("close"); }));
    EXPECT_EQ(net.unit("i1").showCalls, 1);
    // The count rises with the show and is back at 0 once the close has been handled.
    EXPECT_EQ(AdMonitor::InterstitialShowingCnt, 1);
    net.unit("i1").Impress();
    net.unit("i1").Close();
    // The close is handled in this step, so the cool-down runs from 250 and not from the show at
    // 240.
    net.At(250);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_EQ(AdMonitor::InterstitialShowingCnt, 0);

    // The other group shares the cool-down value: blocked for 120 s from the close.
    EXPECT_FALSE(ADTrader::IsAvaiable("scn_insert_start"));
    // 250 + 119, still inside the 120 seconds; 371 below is one second past their end at 370.
    net.At(369);
    EXPECT_FALSE(ADTrader::IsAvaiable("scn_insert_start"));
    net.At(371);
    EXPECT_TRUE(ADTrader::IsAvaiable("scn_insert_start"));
    // A group without a cool-down is never held back.
    Ready("scn_video_hint");
    EXPECT_TRUE(ADTrader::IsAvaiable("scn_video_hint"));
}

TEST_F(ADTraderTest, AVideoReportsWhetherItsRewardWasEarned) {
    // The rewarded pass comes first, so a reward flag left over from it would show up in the
    // second pass as a wrong "video+".
    for (bool rewarded : {true, false}) {
        Ready("scn_video_hint");
        calls.clear();
        ADTrader::Show("scn_video_hint", ADExternalHandleDef::calleeBool2Void(
                                             [this](bool r) { calls.push_back(r ? "video+" : "video-"); }));
        net.unit("v1").Impress();
        if (rewarded) net.unit("v1").Reward();
        net.unit("v1").Close();
        // The callback is checked after one more second, when the close has been handled.
        net.At(ADUtil::realtimeSinceStartup + 1);
        EXPECT_EQ(calls, std::vector<std::string>{rewarded ? "video+" : "video-"});
    }
    // The counters run across both passes: two shows, one reward, and no video still showing.
    EXPECT_EQ(AdMonitor::VideoShowedCnt(), 2);
    EXPECT_EQ(AdMonitor::VideoRwdCnt, 1);
    EXPECT_EQ(AdMonitor::VideoShowingCnt, 0);
}

TEST_F(ADTraderTest, AUnitThatFailsDuringItsShowEndsTheShowWithoutReward) {
    Ready("scn_video_hint");
    ADTrader::Show("scn_video_hint", ADExternalHandleDef::calleeBool2Void(
                                         [this](bool r) { calls.push_back(r ? "video+" : "video-"); }));
    // The reward is given before the failure on purpose: a failed show has to report false even
    // when a reward had already come in.
    net.unit("v1").Reward();
    net.unit("v1").FailShow("render failed");
    net.At(ADUtil::realtimeSinceStartup + 1);
    EXPECT_EQ(calls, std::vector<std::string>{"video-"});
    EXPECT_EQ(AdMonitor::VideoShowingCnt, 0);
    // The failure makes the unit invalid and keeps its message; the load below makes the scene
    // available again.
    EXPECT_TRUE(net.unit("v1").invalidate());
    EXPECT_EQ(net.unit("v1").devLastError, "render failed");
    // The next load asks the unit again.
    Ready("scn_video_hint");
    EXPECT_TRUE(ADTrader::IsAvaiable("scn_video_hint"));
}

TEST_F(ADTraderTest, TheNoAdsRightBlocksScenesUnlessTheyIgnoreIt) {
    // The right is set before any load, so the blocked scene must not even request an ad: i1
    // counts 0 loads where v1 counts 1.
    ADUtil::Clear4Purchase();
    ADTrader::Load("scn_insert_game_start");
    ADTrader::Load("scn_video_hint");
    net.At(2);
    EXPECT_EQ(net.unit("i1").loadCalls, 0);
    EXPECT_EQ(net.unit("v1").loadCalls, 1);
    // Of the deployed scenes, the video one alone carries the extra 1 in its configuration, and it
    // still loads and shows.
    EXPECT_TRUE(ADTrader::IsAvaiable("scn_video_hint", true));
    ADTrader::Show("scn_video_hint");
    EXPECT_EQ(net.unit("v1").showCalls, 1);
}
