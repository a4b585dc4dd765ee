/*
 * Runs the SDK start and the ad agent together and checks what comes out at the far end. The first
 * test looks at the product's own configuration, which deploys but offers no ad; the second puts a
 * paying test network in its place and follows two payments through the preferences into the
 * analytics log. Work finishes on other threads, so the tests pump the main-thread queue until a
 * condition holds instead of expecting results at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/ADTrader.h"
#include "ads/ADUnitBase.h"
#include "ads/AdAgent.h"
#include "ads/AdSceneName.h"
#include "ads/support/AdCfgText.h"
#include "ads/support/TestAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdInit.h"
#include "sdk/ThirdSDK.h"
#include "support/StepUntil.h"

using namespace Ad;
using testing_support::AdCfgText;
using testing_support::TestAdNetwork;

namespace {

// The SDK layer started for real (worker, analytics log), the ad agent started by its completion, and
// a rewarded video of the test network that pays.
class AdAgentSdkTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        UseDeferredAppLink("fb://campaign");  // a social-network user: milestones are logged
        // Names the test's own thread as the main one, since Frames runs the main-thread queue
        // from here.
        foundation::CodePipeline::Init(std::this_thread::get_id());
        // The agent is created before init->Init() is called, so it is already there when the
        // completion that starts it arrives.
        agent = engine::GameObject::Create("AdAgent")->AddComponent<AdAgent>();
        init = engine::GameObject::Create("ThirdSDK")->AddComponent<ThirdSdk::ThirdInit>();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the game objects' runtime first, the base
        // fixture last.
        engine::Runtime::inst().Shutdown();
        SdkTest::TearDown();
    }
    bool Frames(const std::function<bool()>& done) {
        // Each step runs the queued main-thread work; the result tells whether the condition was
        // met, so callers assert it.
        return testsupport::StepUntil(done, [] { foundation::CodePipeline::OnMainThreadUpdate(); });
    }
    void ShowPaying(TestAdNetwork& net, int64_t micros) {
        ADTrader::Load(AdSceneName::SCN_VIDEO_RWD);
        // Lets the load finish, without which the show would have no ad to present.
        net.At(1);
        ADTrader::Show(AdSceneName::SCN_VIDEO_RWD);
        net.unit("v1").Impress();
        // Payment is in millionths: 4000 is recorded as 0.004. It comes between impression and
        // close, while the ad is showing.
        net.unit("v1").Pay(micros);
        net.unit("v1").Close();
        net.At(1);
    }

    AdAgent* agent = nullptr;
    ThirdSdk::ThirdInit* init = nullptr;
};

}  // namespace

TEST_F(AdAgentSdkTest, TheAgentStartsAfterTheSdkCompletionAndTheProductAnswersNoAd) {
    init->Init();
    ASSERT_TRUE(Frames([&] { return init->isUmpInit(); }));
    ASSERT_TRUE(Frames([&] { return agent->hasInit(); }));
    EXPECT_TRUE(ThirdSdk::ThirdSDK::inst().IsFirebaseAvailable());  // the completion came after the back end
    EXPECT_TRUE(agent->isStart());
    // The configuration has scenes but creates no units, so every load below must end in "not
    // available" without logging an error.
    EXPECT_TRUE(ADUnitBase::allUnits().empty());
    for (const auto& scene : ADTrader::inst().cfgAd().scenes) {
        ADTrader::Load(scene.code);
        EXPECT_FALSE(ADTrader::IsAvaiable(scene.code)) << scene.code;
    }
    EXPECT_EQ(ADTrader::inst().cfgAd().scenes.size(), 11u);
    EXPECT_EQ(LogCount("", engine::LogLevel::Error), 0);
    EXPECT_EQ(LogCount("ads: cfg/AdCfg deployed with 11 scenes", engine::LogLevel::Info), 1);
}

TEST_F(AdAgentSdkTest, PaidImpressionsReachAnalyticsWithTheirSumAndMilestone) {
    // Registered before the start, so the 0.01 milestone is in place when the first payment
    // arrives.
    ThirdSdk::ThirdSDK::inst().AddAdPaidSentEventParam(0.01f, 0, "ads_ltv_001");
    init->Init();
    ASSERT_TRUE(Frames([&] { return agent->hasInit() && ThirdSdk::ThirdSDK::inst().IsFirebaseAvailable(); }));
    // The social SDK's answer marks the player as its user; milestones before it are dropped.
    ASSERT_TRUE(Frames([] { return engine::PlayerPrefs::HasKey("zefnook_fb_link_cache"); }));

    TestAdNetwork net;
    // Deployed after the agent has started, because that start deploys cfg/AdCfg and would
    // otherwise replace this configuration.
    ASSERT_TRUE(net.Deploy(AdCfgText()
                               .Unit("v1", "reward.video")
                               .Group("g_video", {"v1"})
                               .Scene(AdSceneName::SCN_VIDEO_RWD, {"g_video"}, 1)
                               .str()));
    ShowPaying(net, 4000);
    // The first payment stays in the running sum. The second brings it to 0.004 + 0.007 = 0.011,
    // which is sent and sets the running sum back to 0, while the lifetime total keeps 0.011.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("zefnook_threshold_index"), 0.004f);
    ShowPaying(net, 7000);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("zefnook_threshold_index"), 0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("zefnook_total_accumulate_paid"), 0.011f);
    // The queue is drained and the SDK shut down before the log is read, so the counts below do
    // not race with events still on their way.
    ASSERT_TRUE(Frames([] { return foundation::CodePipeline::pendingCount() == 0; }));

    ThirdSdk::ThirdSDK::Shutdown();
    std::vector<double> paid;
    std::vector<double> sums;
    int milestones = 0;
    for (const auto& r : LoggedEvents()) {
        const std::string name = r.value("event", "");
        if (name == "ad_paid") {
            // Parameters are a list of name and value pairs, so the value has to be searched for
            // by name.
            for (const auto& p : r["params"])
                if (p.value("name", "") == "paidValue") paid.push_back(p["value"].get<double>());
        } else if (name == "Total_Ads_Revenue_001") {
            for (const auto& p : r["params"])
                if (p.value("name", "") == "value") sums.push_back(p["value"].get<double>());
        } else if (name == "fb_ads_ltv_001") {
            // The milestone registered as "ads_ltv_001" is logged with an "fb_" prefix. It must
            // appear once: 0.004 lies below 0.01, and 0.011 passes it.
            ++milestones;
        }
        EXPECT_NE(name, "ad_request");  // dropped by the collector's ignore list
    }
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_DOUBLE_EQ(paid[0], 0.004);
    EXPECT_DOUBLE_EQ(paid[1], 0.007);
    // Two payments but a single sum event, since the first did not fill the running sum.
    ASSERT_EQ(sums.size(), 1u);
    // The sum results from an addition, so it is compared with a small tolerance, unlike the
    // single payments above.
    EXPECT_NEAR(sums[0], 0.011, 1e-9);
    EXPECT_EQ(milestones, 1);
}
