/*
 * Checks timers and tweens, which both advance with the stage's frames. Frames(n) steps the stage
 * by 1/60 s unless given another step, while stage().Update(scaled, real) sets the two clocks
 * apart, so a scaled step of 0 stands for a paused game. The timer tests cover when callbacks fire
 * and what happens if a callback adds or removes timers. The tween tests cover the end values,
 * completion calls and the reuse of finished tweens.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GTween.h"
#include "engine/gui/Timers.h"

namespace engine::gui::test {
namespace {

class UiTimersTest : public UiTest {
protected:
    Timers& timers() { return Timers::inst(); }
};

TEST_F(UiTimersTest, RepeatingTimerFiresOnItsFramesThenGoes) {
    std::vector<int> frames;
    int frame = 0;
    const TimerId id = timers().Add(1, 3, [&] { frames.push_back(frame); });
    // The callback reads the loop's own variable by reference, so it notes the frame it fires in.
    // A fourth second runs after the last repeat to show that nothing more fires.
    for (frame = 1; frame <= 240; ++frame) Frames(1);
    EXPECT_EQ(frames, (std::vector<int>{60, 120, 180}));
    EXPECT_FALSE(timers().Exists(id));
}

TEST_F(UiTimersTest, EndlessTimerRunsUntilItRemovesItself) {
    int fired = 0;
    TimerId id = 0;
    // A repeat count of 0 means no limit. The id is declared beforehand and captured by reference,
    // because the callback needs the value that Add has yet to return.
    id = timers().Add(0.5f, 0, [&] {
        if (++fired == 4) timers().Remove(id);
    });
    // Ten seconds would be enough for 20 firings at 0.5 s each, so a count of 4 shows that the
    // removal worked.
    Frames(600);
    EXPECT_EQ(fired, 4);
    EXPECT_FALSE(timers().Remove(id));
}

TEST_F(UiTimersTest, ALongFrameFiresOnceNotInABurst) {
    int fired = 0;
    timers().Add(1, 0, [&] { ++fired; });
    // The step spans two whole intervals, yet the timer fires once. The short step after it shows
    // that the missed firing is not made up later either.
    stage().Update(2.5f, 2.5f);
    EXPECT_EQ(fired, 1);
    stage().Update(0.01f, 0.01f);
    EXPECT_EQ(fired, 1);
}

TEST_F(UiTimersTest, ScaledTimersWaitWhileTheGameIsPausedAndRealTimeOnesDoNot) {
    int scaled = 0, real = 0;
    std::vector<float> deltas;
    timers().Add(0.5f, 1, [&] { ++scaled; });
    timers().Add(
        0.5f, 1, [&] { ++real; }, true);
    timers().AddUpdate([&](float dt) { deltas.push_back(dt); });
    // One second of real time with no game time. The real-time timer passes its 0.5 s, and the
    // update callback still runs each frame with a delta of 0.
    for (int i = 0; i < 60; ++i) stage().Update(0, 1.0f / 60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(deltas.size(), 60u);
    EXPECT_FLOAT_EQ(deltas.back(), 0);
}

TEST_F(UiTimersTest, CallLaterRunsInTheNextFrameOnlyAndTimersAddedMeanwhileWait) {
    int later = 0, inner = 0;
    timers().CallLater([&] {
        ++later;
        // Added while the frame's callbacks are running, so it must wait for the following frame.
        // Otherwise a callback that queues itself again could keep one frame going forever.
        timers().CallLater([&] { ++inner; });
    });
    EXPECT_EQ(later, 0);
    Frames(1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(inner, 0);
    Frames(3);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(inner, 1);
}

TEST_F(UiTimersTest, RemovingAnotherTimerInACallbackStopsItThisFrame) {
    int second = 0;
    TimerId b = 0;
    // Both timers are due in the same frame and the first added runs first. It captures b by
    // reference, as b gets its id only on the next line.
    timers().Add(0, 1, [&] { timers().Remove(b); });
    b = timers().Add(0, 1, [&] { ++second; });
    Frames(2);
    EXPECT_EQ(second, 0);
}

// A callback runs in place: what it captures must outlive its own removal or a clear of all timers
// (the sanitizer build catches a use after free).
TEST_F(UiTimersTest, ACallbackThatRemovesOrClearsItsOwnTimerFinishesAndThenItIsGone) {
    std::vector<std::string> heard;
    TimerId self = 0;
    const std::string word = "a capture longer than any small-object buffer holds";
    self = timers().AddUpdate([&, word](float) {
        // The timer still counts as existing while its callback runs, and stops existing as soon
        // as it is removed, so a second Remove returns false.
        EXPECT_TRUE(timers().Exists(self));
        EXPECT_TRUE(timers().Remove(self));
        EXPECT_FALSE(timers().Exists(self));
        EXPECT_FALSE(timers().Remove(self));
        // Reads the captured copy after the timer has been removed, which works only if the
        // callback is kept alive until it returns.
        heard.push_back(word);
    });
    const TimerId other = timers().Add(0, 0, [&, word] {
        timers().Clear();
        heard.push_back(word + "!");
    });
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{word, word + "!"}));
    EXPECT_FALSE(timers().Exists(self));
    EXPECT_FALSE(timers().Exists(other));
}

class UiTweenTest : public UiTest {};

TEST_F(UiTweenTest, PropertyTweensReachTheirEndAndCompleteOnce) {
    auto g = std::make_shared<GGraph>();
    int done = 0, steps = 0;
    g->TweenMove({100, 50}, 0.5f)
        ->SetEase(Ease::Linear)
        .OnUpdate([&](GTweener&) { ++steps; })
        .OnComplete([&](GTweener&) { ++done; });
    // 15 frames are 0.25 s, half of the linear tween, hence half of (100, 50).
    Frames(15);
    EXPECT_NEAR(g->x(), 50, 0.5f);
    EXPECT_NEAR(g->y(), 25, 0.5f);
    Frames(30);
    EXPECT_EQ(g->xy(), Vector2(100, 50));
    EXPECT_EQ(done, 1);
    // 0.5 s at 60 frames a second takes about 30 updates.
    EXPECT_GE(steps, 30);
    EXPECT_FALSE(GTween::IsTweening(g.get()));
}

TEST_F(UiTweenTest, TweensOfADisposedObjectStopWithoutCallingBack) {
    auto g = std::make_shared<GGraph>();
    int done = 0;
    g->TweenFade(0, 1)->OnComplete([&](GTweener&) { ++done; });
    Frames(10);
    EXPECT_TRUE(GTween::IsTweening(g.get(), TweenPropType::Alpha));
    g->Dispose();
    // Two seconds, well past the tween's one, so a completion that was still pending would show.
    Frames(120);
    EXPECT_EQ(done, 0);
}

TEST_F(UiTweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    auto scaled = std::make_shared<GGraph>(), real = std::make_shared<GGraph>();
    scaled->TweenScale({2, 2}, 0.5f);
    real->TweenScale({2, 2}, 0.5f)->SetIgnoreEngineTimeScale(true);
    for (int i = 0; i < 40; ++i) stage().Update(0, 1.0f / 60);
    EXPECT_EQ(scaled->scale(), Vector2(1, 1));
    EXPECT_EQ(real->scale(), Vector2(2, 2));
}

TEST_F(UiTweenTest, YoyoRepeatsEndWhereTheLastRunEnds) {
    struct Case {
        int repeat;
        float end;
    };
    // The repeats come on top of the first run. With 1 the value goes 0 to 10 and back to 0; with
    // 2 a third run ends at 10 again. The 0.5 s stepped below covers the longest case, 0.3 s.
    for (const Case c : {Case{1, 0}, Case{2, 10}}) {
        auto tw = GTween::To(0.0f, 10.0f, 0.1f);
        tw->SetRepeat(c.repeat, true).SetEase(Ease::Linear);
        Frames(10, 0.05f);
        EXPECT_TRUE(tw->completed());
        EXPECT_FLOAT_EQ(tw->value().x, c.end) << c.repeat;
    }
}

// A finished tween nobody holds is taken again by the next one, which starts as a new tween would.
TEST_F(UiTweenTest, ATweenTakenAgainKeepsNothingOfItsLastRun) {
    auto first = std::make_shared<GGraph>(), second = std::make_shared<GGraph>();
    int firstDone = 0, secondDone = 0;
    GTweener* reused = nullptr;
    {
        auto tw = first->TweenMove({10, 0}, 0.1f);
        tw->SetDelay(0.3f).SetEase(Ease::InQuad).OnComplete([&](GTweener&) { ++firstDone; });
        // Kept only to compare addresses. The shared pointer ends with this block, which leaves
        // the finished tween free to be taken again.
        reused = tw.get();
    }
    Frames(60);
    ASSERT_EQ(firstDone, 1);
    auto tw = second->TweenMove({0, 10}, 0.5f);
    EXPECT_EQ(tw.get(), reused);
    tw->SetEase(Ease::Linear).OnComplete([&](GTweener&) { ++secondDone; });
    // 16 frames are 0.267 s of 0.5 s, so y is about 5.3. A leftover delay of 0.3 s would still
    // hold it at 0, and a leftover InQuad would give about 2.8.
    Frames(16);  // no delay left over: halfway
    EXPECT_NEAR(second->y(), 5, 0.5f);
    Frames(30);
    EXPECT_EQ(second->xy(), Vector2(0, 10));
    EXPECT_EQ(first->xy(), Vector2(10, 0));
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    // One still held is never taken again.
    auto kept = GTween::To(0.0f, 1.0f, 0.1f);
    // Long enough for the 0.1 s tween to finish, so only the pointer held here keeps it from being
    // reused.
    Frames(20);
    auto next = GTween::To(0.0f, 1.0f, 0.1f);
    EXPECT_NE(next.get(), kept.get());
    EXPECT_TRUE(kept->completed());
}

TEST_F(UiTweenTest, KillWithCompleteJumpsToTheEnd) {
    auto g = std::make_shared<GGraph>();
    int done = 0;
    auto tw = g->TweenRotate(90, 1);
    tw->OnComplete([&](GTweener&) { ++done; });
    Frames(5);
    // The flag asks for completion: the end value is applied and the completion callback runs at
    // once, although only 5 of 60 frames have passed.
    GTween::Kill(g.get(), true);
    EXPECT_FLOAT_EQ(g->rotation(), 90);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tw->completed());
}

}  // namespace
}  // namespace engine::gui::test
