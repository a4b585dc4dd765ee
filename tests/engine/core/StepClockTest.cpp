#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/InputLog.h"
#include "engine/core/StepClock.h"

using engine::InputEventKind;
using engine::InputLog;
using engine::StepClock;

TEST(StepClock, RunsTheStepsRealTimeMadeDueAndFallsBehindInsteadOfSpiralling) {
    struct Case {
        std::vector<double> frames;
        std::vector<int> steps;
    };
    const double s = StepClock::STEP;
    for (const Case& c :
         {Case{{s, s, s}, {1, 1, 1}},
          // A fast display: two frames per step; the step runs when its time is complete.
          Case{{s / 2, s / 2, s / 2, s / 2}, {0, 1, 0, 1}},
          // A 30 Hz display: two steps per frame.
          Case{{2 * s, 2 * s}, {2, 2}},
          // A stall: at most the cap, and the time beyond it is let go, not caught up.
          Case{{1.0, s, 0.0}, {StepClock::DEFAULT_MAX_STEPS, 1, 0}}, Case{{-1.0, s}, {0, 1}}}) {
        StepClock clock;
        for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(clock.Advance(c.frames[i]), c.steps[i]) << i;
    }
    StepClock fast(16);
    EXPECT_EQ(fast.Advance(10 * s), 10);
    EXPECT_FLOAT_EQ(StepClock::SecondsAt(60), 1.0f);
}

TEST(InputLog, StampsEachEventWithTheStepThatReceivesItAndAllocatesNothingWithinItsReserve) {
    InputLog::StartRecording(64);
    const auto* storage = InputLog::events().data();
    // Between steps 4 and 5 (the window's events) they belong to step 5; during step 5 (the bot's) too.
    InputLog::SetStep(4);
    InputLog::SetInStep(false);
    engine::Input::TouchEvent(0, {10, 20}, engine::TouchPhase::Began);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    InputLog::SetStep(5);
    InputLog::SetInStep(true);
    engine::Input::TouchEvent(0, {10, 20}, engine::TouchPhase::Ended);
    engine::Input::SetMouseButton(7, true);  // no such button: not fed, not logged
    InputLog::SetInStep(false);
    for (int i = 0; i < 60; ++i) engine::Input::SetMousePosition({static_cast<float>(i), 1});
    InputLog::StopRecording();
    engine::Input::SetKey(engine::KeyCode::Escape, false);

    const auto& e = InputLog::events();
    ASSERT_EQ(e.size(), 63u);
    EXPECT_EQ(e.data(), storage);
    EXPECT_EQ(e[0].step, 5u);
    EXPECT_EQ(e[0].kind, InputEventKind::Touch);
    EXPECT_EQ(e[0].code, static_cast<uint8_t>(engine::TouchPhase::Began));
    EXPECT_EQ(e[0].x, 10.0f);
    EXPECT_EQ(e[1].kind, InputEventKind::Key);
    EXPECT_EQ(e[1].code, static_cast<uint8_t>(engine::KeyCode::Escape));
    EXPECT_EQ(e[1].value, 1);
    EXPECT_EQ(e[2].step, 5u);
    EXPECT_EQ(e[3].step, 6u);
    EXPECT_EQ(e[3].kind, InputEventKind::MousePosition);
}
