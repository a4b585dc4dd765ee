/*
 * Tests how an ad group loads its units one after another, on a test network where the test sets
 * each unit's outcome and moves the clock. Deploy builds group "g" from units a, b and c, and the
 * text returned by LoadSingleUnit tells what happened: "add" for a new request, "cd" when
 * cool-downs hold every unit back, "exist" when an ad is ready or on its way. Outcomes are set
 * before the load they apply to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADCenter.h"
#include "ads/ADGroup.h"
#include "ads/AdReqCenter.h"
#include "ads/BannerGroup.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;
using testing_support::TestAdUnit;

namespace {

class ADGroupTest : public ::testing::Test {
protected:
    void Deploy(float reqcd) {
        // ASSERT_TRUE needs a function that returns void, so the group is handed to the tests
        // through a member.
        ASSERT_TRUE(net.Deploy(AdCfgText()
                                   .Unit("a", "interstitial", reqcd)
                                   .Unit("b", "interstitial", reqcd)
                                   .Unit("c", "interstitial", reqcd)
                                   .Group("g", {"a", "b", "c"})
                                   .str()));
        net.At(1);
        group = ADGroup::FetchGroup("g");
        group->calleeFailed = [this](std::string code) { failed.push_back(code); };
    }

    TestAdNetwork net;
    ADGroup* group = nullptr;
    std::vector<std::string> failed;
};

}  // namespace

TEST_F(ADGroupTest, AFailingGroupFallsOverThroughItsUnitsThenReportsTheFailure) {
    Deploy(30);
    for (const char* code : {"a", "b", "c"}) net.unit(code).nextOutcome = TestAdUnit::Outcome::Fail;

    EXPECT_EQ(group->LoadSingleUnit(), "add");
    net.At(2);  // a fails; the group asks b, which fails; then c, which fails too
    for (const char* code : {"a", "b", "c"}) {
        EXPECT_EQ(net.unit(code).loadCalls, 1) << code;
        EXPECT_TRUE(net.unit(code).failed()) << code;
        // The group must drop its subscription to a unit once that unit has failed.
        EXPECT_FALSE(ADCenter::HasSubscribe("g", code)) << code;
    }
    // Three failed units give one report, under the group's own code.
    EXPECT_EQ(failed, std::vector<std::string>{"g"});
    EXPECT_EQ(AdReqCenter::inst().curLoadingCnt(), 0);

    // Inside the error cool-down every unit is skipped; after it, the first unit is asked again.
    net.At(20);
    // The units failed by time 2 with a cool-down of 30, so 20 lies inside it and 40 lies past it.
    EXPECT_EQ(group->LoadSingleUnit(), "cd");
    net.unit("a").nextOutcome = TestAdUnit::Outcome::Load;
    net.At(40);
    EXPECT_EQ(group->LoadSingleUnit(), "add");
    net.At(41);
    EXPECT_TRUE(group->isAvaiable());
    EXPECT_EQ(group->LoadSingleUnit(), "exist");
}

TEST_F(ADGroupTest, FailOverStopsAtAUnitThatIsAlreadyOnItsWay) {
    // The cool-down of 100 is chosen to outlast the jump to 70 below; with a shorter one, a could
    // be asked again before c.
    Deploy(100);
    net.unit("a").nextOutcome = TestAdUnit::Outcome::Fail;
    net.unit("b").nextOutcome = TestAdUnit::Outcome::Hang;
    group->LoadSingleUnit();
    net.At(2);
    EXPECT_TRUE(net.unit("b").isLoading());
    EXPECT_EQ(group->LoadSingleUnit(), "exist");  // b is loading in time
    // A pending b ends the fail-over, so c is not asked and the group has no failure to report
    // yet.
    EXPECT_EQ(net.unit("c").loadCalls, 0);
    EXPECT_TRUE(failed.empty());

    // Past the load time-out b no longer counts; a is in its cool-down, so c is asked.
    net.At(70);
    EXPECT_TRUE(net.unit("b").isLoadOvertime());
    EXPECT_EQ(group->LoadSingleUnit(), "add");
    EXPECT_EQ(net.unit("c").loadCalls, 1);
}

TEST_F(ADGroupTest, AGroupWithABannerIsABannerGroup) {
    ASSERT_TRUE(net.Deploy(AdCfgText()
                               .Unit("i", "interstitial")
                               .Unit("b", "banner")
                               .Group("mixed", {"i", "b"})
                               .Group("plain", {"i"})
                               .str()));
    // The banner is listed second, so this also shows that the group's kind does not depend on its
    // first unit alone.
    EXPECT_NE(dynamic_cast<BannerGroup*>(ADGroup::FetchGroup("mixed")), nullptr);
    EXPECT_EQ(dynamic_cast<BannerGroup*>(ADGroup::FetchGroup("plain")), nullptr);
}
