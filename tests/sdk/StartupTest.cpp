/*
 * Takes the SDK layer through its start, frame by frame, and checks the order of its messages. The
 * fixture notes the consent and completion messages in order, and Frames runs the CodePipeline
 * queue, not the fixture's own, until a condition holds. The tests cover a completion held up by a
 * slow worker, a repeated Init and a resume after a pause.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/core/MsgType.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/AnalysticsCacher.h"
#include "sdk/AnalysticsUtil.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdInit.h"
#include "sdk/ThirdSDK.h"
#include "sdk/backend/SdkWorker.h"
#include "support/StepUntil.h"

using namespace ThirdSdk;
using foundation::CodePipeline;
using foundation::MsgType;

namespace {

class StartupTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        CodePipeline::Init(std::this_thread::get_id());
        MsgType::UMP_INIT += foundation::Action([this] { order.push_back("ump"); });
        MsgType::LOBBY_THIRD_INIT_COMPLETE += foundation::Action([this] { order.push_back("complete"); });
        init = engine::GameObject::Create("ThirdSDK")->AddComponent<ThirdInit>();
    }
    void TearDown() override {
        // Both messages are static and their handlers hold a pointer to this fixture, so they have
        // to go before it is destroyed.
        MsgType::UMP_INIT.Clear();
        MsgType::LOBBY_THIRD_INIT_COMPLETE.Clear();
        SdkTest::TearDown();
    }
    // Frames of the main-thread queue until `done` holds.
    bool Frames(const std::function<bool()>& done) {
        return testsupport::StepUntil(done, [] { CodePipeline::OnMainThreadUpdate(); });
    }

    std::vector<std::string> order;
    ThirdInit* init = nullptr;
};

TEST_F(StartupTest, CompletionWaitsForALateAnalyticsAnswerWhileConsentIsReportedAtOnce) {
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    // The worker is started and blocked before Init, so what Init asks of it queues up behind the
    // gate.
    ThirdInnerSdk::SdkWorker::inst().Start();
    ThirdInnerSdk::SdkWorker::inst().Post([opened] { opened.wait(); });  // the analytics answer is held back

    AnalysticsUtil::CollectEvent("early_event", 0);  // before the entry point exists: cached
    init->Init();
    ASSERT_TRUE(Frames([&] { return init->isUmpInit(); }));
    // Twenty more frames give a completion that does not wait for the analytics answer the chance
    // to show itself.
    for (int i = 0; i < 20; ++i) CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(order, (std::vector<std::string>{"ump"}));
    EXPECT_FALSE(ThirdSDK::inst().IsFirebaseAvailable());
    EXPECT_FALSE(AnalysticsCacher::inst().isValidated());

    gate.set_value();
    // With the gate open, the second entry can arrive; the comparison below then proves that it is
    // the completion and that consent was not reported twice.
    ASSERT_TRUE(Frames([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"ump", "complete"}));
    EXPECT_TRUE(ThirdSDK::inst().IsFirebaseAvailable());
    EXPECT_TRUE(AnalysticsCacher::inst().isValidated());

    // The install data and the social SDK's first answer are kept; the cached event reaches the log.
    ASSERT_TRUE(Frames([] { return engine::PlayerPrefs::HasKey("zefnook_fb_link_cache"); }));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("zefnook_installation_utc"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("zefnook_installation_country"));
    EXPECT_TRUE(ThirdSDK::inst().is1stInstall());
    // The layer is ended before the log is read: LoggedNames writes out waiting records itself
    // only while the worker is not running.
    ThirdSDK::Shutdown();
    auto names = LoggedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "early_event"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "session_start"), names.end());
}

TEST_F(StartupTest, InitTwiceStartsTheLayerOnce) {
    init->Init();
    init->Init();
    ASSERT_TRUE(Frames([&] { return order.size() == 2; }));
    // The wait above ends as soon as two messages are in. These frames leave room for a third,
    // which a second start would add.
    for (int i = 0; i < 50; ++i) CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(order, (std::vector<std::string>{"ump", "complete"}));
}

TEST_F(StartupTest, ResumingAfterInitReactivatesTheSocialSdk) {
    int socialReady = 0;
    ThirdEvent::inst().AddListener(TET_FB_INIT_COMPLETE,
                                   ThirdEventListener([&](std::any) { ++socialReady; }));
    init->OnApplicationPause(false);  // before Init: nothing to resume
    init->Init();
    // This first ready event comes from Init. Waiting for it keeps it apart from the one that the
    // resume must cause.
    ASSERT_TRUE(Frames([&] { return socialReady == 1; }));
    init->OnApplicationPause(true);
    init->OnApplicationPause(false);
    // Init ran only once, so the count can reach 2 only through the pause and resume above.
    ASSERT_TRUE(Frames([&] { return socialReady == 2; }));
}

}  // namespace
