/*
 * Exercises the shared request queue that decides how many ad units load at once. Units are made
 * to hang, so they occupy slots until a test answers for them with OnLoaded, OnError or a release.
 * Moving the clock with At then lets the centre react, and the tests compare started loads,
 * waiting codes and the current limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADUnitBase.h"
#include "ads/AdReqCenter.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;
using testing_support::TestAdUnit;

namespace {

class AdReqCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdCfgText cfg;
        // Only u8 has a weight, 9 against 0, which the ordering test uses; RequestAll leaves it
        // out.
        for (int i = 1; i <= 8; ++i) cfg.Unit("u" + std::to_string(i), "interstitial", 0, i == 8 ? 9 : 0);
        ASSERT_TRUE(net.Deploy(cfg.str()));
        for (int i = 1; i <= 8; ++i)
            net.unit("u" + std::to_string(i)).nextOutcome = TestAdUnit::Outcome::Hang;
        net.At(1);
    }
    void RequestAll() {
        for (int i = 1; i <= 7; ++i) net.unit("u" + std::to_string(i)).Request(false, -1);
    }
    int Started() const {
        int n = 0;
        for (int i = 1; i <= 8; ++i) n += net.unit("u" + std::to_string(i)).loadCalls;
        return n;
    }

    TestAdNetwork net;
    AdReqCenter& centre = AdReqCenter::inst();
};

}  // namespace

TEST_F(AdReqCenterTest, SixLoadAtOnceAndTheSeventhWaitsForFeedback) {
    RequestAll();
    // Six loads run while maxCnt() reports 5, and seven once it reports 6: the value is one below
    // the number that can run together.
    EXPECT_EQ(Started(), 6);
    ASSERT_EQ(centre.pending().size(), 1u);
    EXPECT_EQ(centre.pending()[0], "u7");

    net.unit("u2").OnLoaded();
    net.At(2);
    EXPECT_EQ(Started(), 7);
    EXPECT_TRUE(centre.pending().empty());
    // u2 gave back its slot and u7 took it, so 6 - 1 + 1 = 6.
    EXPECT_EQ(centre.curLoadingCnt(), 6);
}

TEST_F(AdReqCenterTest, HeavierUnitsGoFirstAndACancelledRequestFreesItsUnit) {
    RequestAll();
    net.unit("u8").Request(false, -1);
    // u8 was asked for last but overtakes u7 by weight.
    ASSERT_EQ(centre.pending(), (std::vector<std::string>{"u8", "u7"}));

    EXPECT_TRUE(centre.CancelAdInPending("u7"));
    EXPECT_FALSE(centre.CancelAdInPending("u7"));
    EXPECT_FALSE(net.unit("u7").isLoading());  // back to where it was, so a group may ask it again

    net.unit("u1").OnLoaded();
    net.At(2);
    EXPECT_EQ(net.unit("u8").loadCalls, 1);
    EXPECT_EQ(net.unit("u7").loadCalls, 0);
}

TEST_F(AdReqCenterTest, TheLimitGrowsWhenEverySlotIsStuckAndShrinksBackWithFeedback) {
    RequestAll();
    ASSERT_EQ(Started(), 6);

    // The loads began at 1, so only 59 s have passed here; at 62 it is 61 s and the limit grows by
    // one.
    net.At(60);  // not yet 60 s since the last load started
    EXPECT_EQ(centre.maxCnt(), 5);
    EXPECT_EQ(Started(), 6);

    net.At(62);
    EXPECT_EQ(centre.maxCnt(), 6);
    EXPECT_EQ(Started(), 7);
    EXPECT_EQ(centre.curLoadingCnt(), 7);

    net.unit("u1").OnError("timeout");
    net.At(63);
    EXPECT_EQ(centre.maxCnt(), 5);
    // The second error lowers the load count to 5 but not the limit, which does not fall below its
    // starting value.
    net.unit("u2").OnError("timeout");
    net.At(64);
    EXPECT_EQ(centre.maxCnt(), 5);
    EXPECT_EQ(centre.curLoadingCnt(), 5);
}

TEST_F(AdReqCenterTest, ReleasedUnitsGiveTheirSlotsBack) {
    RequestAll();
    ASSERT_EQ(centre.curLoadingCnt(), 6);
    net.unit("u7").DisposeRawUnit();  // released while waiting: never started
    net.unit("u2").DisposeRawUnit();  // released while loading: its load reports back
    net.At(2);
    EXPECT_EQ(net.unit("u7").loadCalls, 0);
    EXPECT_TRUE(centre.pending().empty());
    // Only u2 held a slot, so two releases lower the count by one.
    EXPECT_EQ(centre.curLoadingCnt(), 5);
    // A late answer for the released load changes nothing.
    net.unit("u2").OnLoaded();
    net.At(3);
    EXPECT_EQ(centre.curLoadingCnt(), 5);
    EXPECT_FALSE(net.unit("u2").isAvaiable());
}
