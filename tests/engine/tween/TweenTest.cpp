// Timing and control of tweens: durations, default easing, loops, delays, kill and complete,
// auto-kill, time scale, and tweens tied to objects that get destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenWorld.h"

using namespace engine;
using tween_test::TweenWorld;

namespace {

// Gives each test a tween that writes down what happens to it. The callbacks hold a pointer to the
// fixture, so they must not outlive it; the base class clears the manager in TearDown, before
// these fields go away.
class TweenControl : public TweenWorld {
protected:
    // A 0 → 10 float tween over one second that records its callbacks.
    Tween Recorded(float duration = 1.0f) {
        // No ease is set, so the default applies unless a test chains another one. The events list
        // keeps the order of complete and kill, which several tests compare exactly.
        return Tweens::Float(0.0f, 10.0f, duration, [this](float v) { value = v; })
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }

    // Starts outside the tween's range of 0 to 10, so a value that was never written cannot pass
    // for a real one.
    float value = -1.0f;
    int updates = 0;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TweenControl, RunsForItsDurationWithTheDefaultEaseThenEnds) {
    Tween t = Recorded();
    Seconds(0.5f);
    // Eased progress is 1 - (1 - 0.5)² = 0.75, hence 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);  // OutQuad at half time
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(events.empty());
    Seconds(0.5f);
    EXPECT_EQ(value, 10.0f);
    // One update per frame for 60 frames: the finishing frame counts too.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenControl, KillWithoutCompletingFiresNoCompletion) {
    Tween t = Recorded();
    Seconds(0.5f);
    t.Kill();
    // Waits well past the original end to show that nothing moves the value or fires afterwards.
    Seconds(1.0f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, KillWithCompletingJumpsToTheEndFirst) {
    Tween t = Recorded();
    Seconds(0.25f);
    t.Kill(true);
    // No frame has run since the kill, so the end value and both callbacks come from the call
    // itself.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, CompleteFinishesAtOnceEvenBeforeTheFirstStep) {
    Tween t = Recorded().SetDelay(3.0f);
    // The tween is still waiting out its delay and has not taken a step. Completing skips the rest
    // of the delay and still writes the end value.
    t.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, WithoutAutoKillItStaysCompleteAndCanRestart) {
    Tween t = Recorded(0.5f).SetAutoKill(false);
    Seconds(1.0f);
    // The half-second tween ended long ago, but without auto-kill its handle stays valid and no
    // kill is reported. It then lives until it is killed explicitly.
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsComplete());
    Seconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete"}));
    t.Kill();
    EXPECT_EQ(events.back(), "kill");
}

TEST_F(TweenControl, DelayHoldsTheStartOnce) {
    Tween t = Recorded().SetDelay(0.5f).SetEase(Ease::Linear).SetLoops(2);
    Seconds(0.4f);
    EXPECT_EQ(updates, 0);
    Seconds(0.6f);
    // Half a second of delay and half of the first loop have passed.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    Seconds(1.0f);  // the second loop follows the first at once
    // At 2.0 s the second loop is at its middle. If the delay were repeated before it, the loop
    // would only be starting now, and the end at 2.5 s would come too late as well.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    Seconds(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, LoopsRestartOrRunBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
    };
    // Restart begins each loop at 0, while yoyo runs every second loop backwards: 1.25 s is a
    // quarter into loop two, giving 2.5 or 7.5. At the very end the count decides: three yoyo
    // loops finish at 10, two finish back at 0. Endless loops follow the same rule, so 7.75 s with
    // Restart gives 7.5.
    const Case cases[] = {
        {3, LoopType::Restart, 1.25f, 2.5f},  {3, LoopType::Yoyo, 1.25f, 7.5f},
        {3, LoopType::Restart, 3.0f, 10.0f},  {3, LoopType::Yoyo, 3.0f, 10.0f},
        {2, LoopType::Yoyo, 2.0f, 0.0f},      {-1, LoopType::Yoyo, 5.5f, 5.0f},
        {-1, LoopType::Restart, 7.75f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.loops << " loops, yoyo " << (c.type == LoopType::Yoyo) << ", at " << c.at);
        Tween t = Recorded().SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Seconds(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        // A tween sampled exactly at its total length has already ended; an endless one is always
        // active.
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < static_cast<float>(c.loops));
        // The cases share the value field, so a tween left running would overwrite the next case's
        // result.
        TweenManager::inst().Clear();
    }
}

TEST_F(TweenControl, TimeScaleZeroPausesScaledTweensButNotRealTimeOnes) {
    float real = 0.0f;
    Tween scaled = Recorded();
    Tweens::Float(0.0f, 1.0f, 1.0f, [&real](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale(true);
    Seconds(0.25f);
    Time::setTimeScale(0.0f);
    const float frozen = value;
    const int updatesBefore = updates;
    Seconds(0.5f);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(updates, updatesBefore);
    // The real-time tween went on through the pause: 0.25 + 0.5 s.
    EXPECT_NEAR(real, 0.75f, 1e-3f);
    Time::setTimeScale(1.0f);
    // The scaled tween had used 0.25 s before the pause and needs exactly the remaining 0.75 s.
    // The paused time must not count.
    Seconds(0.75f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenControl, HalfTimeScaleHalvesTheSpeed) {
    Recorded().SetEase(Ease::Linear);
    Time::setTimeScale(0.5f);
    Seconds(1.0f);
    // One real second counts as half a second for the tween, and the linear ease turns that into
    // 5.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenControl, DestroyedTargetStopsTheTweenSilently) {
    GameObject* owner = GameObject::Create("owner");
    Tween t = Recorded().SetTarget(owner);
    Seconds(0.25f);
    const int updatesBefore = updates;
    Destroy(owner);
    Seconds(1.0f);
    EXPECT_LE(updates, updatesBefore + 1);  // the frame of the destroy still ran before it
    // Losing the target reports neither completion nor kill, unlike an explicit Kill, which fires
    // the kill callback.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, TargetDestroyedByItsOwnCallbackGetsNoFurtherCall) {
    GameObject* owner = GameObject::Create("owner");
    // With zero duration the first step would write the value, update, complete and end in one go.
    // The setter destroys the target in the middle of that, so the remaining callbacks must be
    // dropped.
    Tweens::Float(0.0f, 1.0f, 0.0f, [owner](float) { DestroyImmediate(owner); })
        .SetTarget(owner)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { events.push_back("complete"); })
        .OnKill([this] { events.push_back("kill"); });
    Frames(1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenControl, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween ta1 = Recorded().SetTarget(a);
    // A tween may have no setter at all. This one serves only to be counted.
    Tween ta2 = Tweens::Float(0, 1, 1, nullptr).SetTarget(a);
    Tween tb = Tweens::Float(0, 1, 1, nullptr).SetTarget(b);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
    // Two tweens were ended, but only the recorded one has a kill callback.
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(Tweens::Kill(b, true), 1);
}

TEST_F(TweenControl, AnEndedHandleNeverReachesTheTweenThatReusesItsRecord) {
    Tween first = Recorded(0.0f);
    Frames(2);  // ends, and its record returns to the pool
    Tween second = Recorded();
    // The old handle may now point at the record the second tween uses. Both calls must recognise
    // that their tween is over; a Linear ease getting through would give 5 at half time.
    first.Kill();
    first.SetEase(Ease::Linear);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Seconds(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);  // still OutQuad
}

TEST_F(TweenControl, TweensStartedByCallbacksBeginOnTheNextStep) {
    float later = -1.0f;
    Tweens::DelayedCall(0.5f, [&later] {
        Tweens::Float(0.0f, 1.0f, 1.0f, [&later](float v) { later = v; }).SetEase(Ease::Linear);
    });
    Seconds(0.5f);
    // The new tween was created during the frame that fired the call and is not stepped in that
    // same frame. Its first value comes one frame later and is a single frame's worth of progress.
    EXPECT_EQ(later, -1.0f);
    Frames(1);
    EXPECT_NEAR(later, 1.0f / 60.0f, 1e-5f);
    // The tween still has most of its second to run and writes to a local variable of this test.
    Tweens::KillAll();
}

TEST_F(TweenControl, ZeroDurationEndsOnItsFirstStep) {
    Recorded(0.0f);
    Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, EndingEverythingFromACallbackIsSafe) {
    Recorded(2.0f);
    Tweens::DelayedCall(0.2f, [this] { events.push_back("never"); });
    // The killing callback runs while the manager is stepping its tweens. The recorded one reports
    // its kill, and the call due at 0.2 s never happens.
    Tweens::DelayedCall(0.1f, [] { Tweens::KillAll(); });
    Seconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(Tweens::activeCount(), 0);

    Recorded(2.0f);
    // Clear drops everything without kill callbacks, so the list keeps only the entry from the
    // first half. The other call due in the same step must be dropped as well, even though
    // stepping has already begun.
    Tweens::DelayedCall(0.1f, [] { TweenManager::inst().Clear(); });
    Tweens::DelayedCall(0.1f, [this] { events.push_back("never"); });  // due in the same step
    Seconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(Tweens::activeCount(), 0);
}
