/*
 * Checks two rules that hold loads back: the start-of-game interstitial waits for the network and
 * for a quiet minute after a video, and a daily-limited group keeps the groups after it from
 * loading until its limit is reached. Each test deploys a small configuration, moves the ad clock
 * with At and reads the load counts of the units.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/ADTrader.h"
#include "ads/ADUtil.h"
#include "ads/AdLabor.h"
#include "ads/AdSceneName.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;

TEST(AdLaborTest, TheStartOfGameInterstitialKeepsQuietForAMinuteAfterAVideo) {
    TestAdNetwork net;
    ASSERT_TRUE(net.Deploy(AdCfgText()
                               .Unit("i1", "interstitial")
                               .Group("g_itst", {"i1"})
                               .Scene(AdSceneName::SCN_INSERT_GAME_START, {"g_itst"})
                               .str()));
    AdLabor::ItstJoinGame();  // the network is not ready yet
    net.At(100);
    EXPECT_EQ(net.unit("i1").loadCalls, 0);

    AdLabor::hasInit = true;
    // The video closes at clock 100. At 159 only 59 s have passed, so the call does nothing; at
    // 161 the minute is over.
    AdLabor::OnVideoClose();
    net.At(159);
    AdLabor::ItstJoinGame();
    net.At(159);
    EXPECT_EQ(net.unit("i1").loadCalls, 0);

    net.At(161);
    AdLabor::ItstJoinGame();  // nothing ready: a load
    net.At(161);
    EXPECT_EQ(net.unit("i1").loadCalls, 1);
    AdLabor::ItstJoinGame();  // ready: shown, and loaded again when it closes
    EXPECT_EQ(net.unit("i1").showCalls, 1);
    net.unit("i1").Close();
    net.At(162);
    EXPECT_EQ(net.unit("i1").loadCalls, 2);
}

TEST(AdLaborTest, ADailyLimitedGroupUnderItsLimitIsTheOnlyOneLoaded) {
    TestAdNetwork net;
    ASSERT_TRUE(net.Deploy(AdCfgText()
                               .Unit("d", "reward.video")
                               .Unit("f", "reward.video")
                               .Group("g_daily", {"d"})
                               .Group("g_fallback", {"f"})
                               .Scene(AdSceneName::SCN_VIDEO_POWER, {"g_daily", "g_fallback"}, 0, 2)
                               .str()));
    // Stands in for the stored daily counts. The key joins scene and group code, as in
    // scn_video_power_g_daily.
    std::map<std::string, int> daily;
    ADUtil::calleeDailyShowCnt = [&daily](std::string key) { return daily[key]; };
    ADUtil::calleeShowOnce4DailySave = [&daily](std::string key) { ++daily[key]; };

    for (int show = 0; show < 2; ++show) {
        ADTrader::Load(AdSceneName::SCN_VIDEO_POWER);
        net.At(1.0f + static_cast<float>(show));
        // With a limit of 2, the counts 0 and 1 seen in these rounds are both under it, so the
        // walk stops at the daily group.
        EXPECT_EQ(net.unit("f").loadCalls, 0);
        ADTrader::Show(AdSceneName::SCN_VIDEO_POWER);
        net.unit("d").Close();
    }
    EXPECT_EQ(daily["scn_video_power_g_daily"], 2);

    // At its limit the daily group no longer stops the walk: both groups load.
    ADTrader::Load(AdSceneName::SCN_VIDEO_POWER);
    net.At(5);
    // Two loads came from the rounds under the limit and the third from this walk.
    EXPECT_EQ(net.unit("d").loadCalls, 3);
    EXPECT_EQ(net.unit("f").loadCalls, 1);
}
