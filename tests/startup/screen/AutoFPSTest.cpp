/*
 * Drives an AutoFPS component frame by frame on a simulated clock and checks when it rewrites the
 * application's target frame rate. A target well under MaxFPS makes a frame count as failed. The
 * fiftieth failed frame lowers the target to CMPT_FPS, and about a minute later it goes up to 60.
 * Each test steps to one frame before a threshold, checks that nothing has changed, then takes the
 * deciding frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "foundation/time/TimeManager.h"
#include "startup/screen/AutoFPS.h"

using app::AutoFPS;

namespace {
class AutoFPSTest : public ::testing::Test {
protected:
    // The tests need a target the component judges too low, so each starts at 30; TearDown puts
    // back -1 because the setting is static and would outlast the test.
    void SetUp() override { engine::Application::setTargetFrameRate(30); }
    void TearDown() override {
        engine::Runtime::inst().Shutdown();
        foundation::TimeManager::ClearInvoke();
        engine::Application::setTargetFrameRate(-1);
    }
    // Time moves only here: dt is added to the running clock before each Tick, so a minute of play
    // costs no real waiting, and successive calls continue from the same clock.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            realtime_ += dt;
            engine::Runtime::inst().Tick(dt, realtime_);
        }
    }
    float realtime_ = 0;
};
}  // namespace

TEST_F(AutoFPSTest, LowersAtTheFiftiethFailedFrameAndRaisesAMinuteLater) {
    auto* fps = engine::GameObject::Create("fps")->AddComponent<AutoFPS>();
    EXPECT_EQ(AutoFPS::inst(), fps);
    Frames(49);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), AutoFPS::CMPT_FPS);
    EXPECT_TRUE(fps->lowered());

    // 60 × 59 frames of 1/60 s are 59 s, still inside the minute; the 61 frames after them end one
    // frame past 60 s.
    Frames(60 * 59);
    EXPECT_EQ(engine::Application::targetFrameRate(), AutoFPS::CMPT_FPS);
    Frames(61);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(fps->lowered());

    // At MaxFPS nothing counts; something setting a low target again is caught after 50 more frames.
    Frames(200);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    engine::Application::setTargetFrameRate(30);
    Frames(49);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), AutoFPS::CMPT_FPS);
}

TEST_F(AutoFPSTest, FailuresAccumulateAcrossCheckPeriods) {
    auto* fps = engine::GameObject::Create("fps")->AddComponent<AutoFPS>();
    fps->MaxFPS = 31;  // 30 is within one frame of it: no failure
    Frames(100);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // The 100 frames before this left no failures behind. Had they counted, the target would
    // already drop during the 49 frames that follow.
    fps->MaxFPS = 60;
    // One failed frame per 16 s check period: the count is not reset at each check.
    for (int i = 0; i < 49; ++i) Frames(1, 16.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // The fiftieth failure decides even though the 50 frames span 50 × 16 = 800 s.
    Frames(1, 16.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), AutoFPS::CMPT_FPS);
}
