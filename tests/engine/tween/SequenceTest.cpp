// Sequences: the order and timing of what they hold, intervals, callbacks, loops, kill and complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenWorld.h"

using namespace engine;
using tween_test::TweenWorld;

namespace {

// Steps and marks write to one shared list, so a single comparison checks both what ran and in
// which order.
class Sequences : public TweenWorld {
protected:
    // A linear float tween that records when it starts and completes, by name.
    Tween Step(const std::string& name, float duration) {
        // The flag lives inside the setter's closure, so each step has its own, and "starts" is
        // logged at the first value written rather than when the tween is created.
        return Tweens::Float(0.0f, 1.0f, duration,
                             [this, name, started = false](float) mutable {
                                 if (!started) events.push_back(name + " starts");
                                 started = true;
                             })
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { events.push_back(name + " ends"); });
    }
    // The returned callback holds the fixture's pointer, so it must not outlive the test.
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }

    std::vector<std::string> events;
};

}  // namespace

TEST_F(Sequences, AppendedTweensIntervalsAndCallbacksFollowOneAnother) {
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Step("a", 0.5f)).AppendInterval(0.25f).AppendCallback(Mark("call")).Append(Step("b", 0.5f));
    seq.OnComplete(Mark("sequence ends"));
    // The callback takes no time: 0.5 + 0.25 + 0.5 = 1.25.
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    // 0.6 falls in the interval, which runs from 0.5 to 0.75, so neither the callback nor b may
    // have run yet.
    Seconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"a starts", "a ends"}));
    Seconds(0.2f);
    EXPECT_EQ(events.size(), 4u);  // the callback, and b starts
    Seconds(0.45f);
    EXPECT_EQ(events, (std::vector<std::string>{"a starts", "a ends", "call", "b starts", "b ends",
                                                "sequence ends"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, JoinRunsAlongsideAndInsertPlacesAtATime) {
    Transform* mover = MakeTransform("mover");
    Transform* grower = MakeTransform("grower");
    TweenSequence seq = Tweens::Sequence();
    // Join starts with the move at 0, while Insert takes a time counted from the start of the
    // sequence. The inserted step ends at 0.75 + 0.5 = 1.25, past the end of the move, and so
    // lengthens the whole.
    seq.Append(Tweens::Move(mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(grower, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.75f, Step("late", 0.5f));
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    Seconds(0.5f);
    EXPECT_NEAR(mover->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(grower->localScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(events.empty());
    Seconds(0.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"late starts", "late ends"}));
}

TEST_F(Sequences, ScaleDipAndRestoreEndsByItselfAndReportsItsKill) {
    Transform* t = MakeTransform();
    t->setLocalScale({2, 2, 2});
    bool killed = false;
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(t, Vector3{1.8f, 1.8f, 1.8f}, 0.1f))
        .Append(Tweens::Scale(t, Vector3{2, 2, 2}, 0.1f));
    // Nothing here calls Kill: reaching the end is enough to raise this callback.
    seq.OnKill([&killed] { killed = true; });
    Seconds(0.1f);
    EXPECT_NEAR(t->localScale().x, 1.8f, 1e-4f);
    Seconds(0.1f);
    // Exact equality, because the last step has to land on its end value without a rounding
    // remainder.
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(killed);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsReplayFromTheStartAndYoyoLoopsRunBack) {
    Transform* t = MakeTransform();
    TweenSequence restart = Tweens::Sequence();
    restart.Append(Tweens::Move(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear)).AppendCallback(Mark("lap"));
    restart.SetLoops(3);
    // One lap of 0.5 and half of the next: the restarted move is at 0.25 / 0.5 = 0.5.
    Seconds(0.75f);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    Seconds(0.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"lap", "lap", "lap"}));

    Transform* u = MakeTransform();
    TweenSequence yoyo = Tweens::Sequence();
    yoyo.Append(Tweens::Move(u, {1, 0, 0}, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f);
    yoyo.SetLoops(2, LoopType::Yoyo);
    // Each pass lasts 1 second. The way back spends 1.0 to 1.5 in the interval and 1.5 to 2.0 in
    // the move, so u is still at the end at 1.25, halfway at 1.75 and home at 2.0.
    Seconds(1.25f);
    EXPECT_EQ(u->position(), Vector3(1, 0, 0));  // back through the interval first
    Seconds(0.5f);
    EXPECT_NEAR(u->position().x, 0.5f, 1e-3f);
    Seconds(0.25f);
    EXPECT_EQ(u->position(), Vector3(0, 0, 0));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(Sequences, KillEndsEverythingInsideAndCompleteFinishesEverything) {
    Transform* t = MakeTransform();
    TweenSequence killedSeq = Tweens::Sequence();
    Tween inner = Tweens::Move(t, {4, 0, 0}, 1.0f);
    killedSeq.Append(inner).Append(Step("never", 1.0f));
    Seconds(0.5f);
    killedSeq.Kill();
    // Taken after the kill, so any later movement shows up as a difference.
    const Vector3 at = t->position();
    Seconds(2.0f);
    EXPECT_EQ(t->position(), at);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_TRUE(events.empty());

    TweenSequence done = Tweens::Sequence();
    done.Append(Step("a", 1.0f)).Append(Step("b", 1.0f)).AppendCallback(Mark("call"));
    // No time has passed, yet each step must still write a value and complete in order, and the
    // callback must run too.
    done.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"a starts", "a ends", "b starts", "b ends", "call"}));
}

TEST_F(Sequences, DestroyedTargetOfAnyTweenInsideStopsTheSequenceSilently) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Tweens::Move(a, {1, 0, 0}, 0.5f))
        .Append(Tweens::Move(b, {1, 0, 0}, 0.5f))
        .AppendCallback(Mark("call"));
    seq.OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Seconds(0.25f);
    // b belongs to the second tween, which has not begun; losing it must still stop the first one,
    // and neither OnComplete nor OnKill may fire.
    Destroy(b->gameObject());
    Seconds(1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(seq.IsActive());
    // The move was stopped at half its time. No ease was set, and 0.75 is what OutQuad gives
    // there, 1 - 0.5 * 0.5, where a linear move would be at 0.5.
    EXPECT_NEAR(a->position().x, 0.75f, 0.05f);  // stopped where it was
}

TEST_F(Sequences, RefusesTweensThatStartedOrBelongElsewhere) {
    Tween started = Step("started", 1.0f);
    // One frame sets the first tween running, which makes it too late to append.
    Frames(1);
    TweenSequence first = Tweens::Sequence();
    TweenSequence second = Tweens::Sequence();
    Tween shared = Step("shared", 1.0f);
    first.Append(shared);
    const int errors = Log::ErrorCount();
    // Two errors come from here, one for the running tween and one for the tween first already
    // holds; appending a sequence to itself adds the third. Refused tweens add no time, so second
    // stays at 0 and first at 1.
    second.Append(started).Append(shared);
    first.Append(first);
    EXPECT_EQ(Log::ErrorCount(), errors + 3);
    EXPECT_FLOAT_EQ(second.duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.duration(), 1.0f);
}

TEST_F(Sequences, ControlGoesThroughTheSequenceNotTheTweensInside) {
    Transform* t = MakeTransform();
    Tween inner = Tweens::Move(t, {1, 0, 0}, 1.0f);
    TweenSequence seq = Tweens::Sequence();
    seq.Append(inner);
    const int warnings = Log::WarningCount();
    // Killing a tween held by a sequence only logs a warning; it stays active and the sequence
    // carries it to its end.
    inner.Kill();
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
    EXPECT_TRUE(inner.IsActive());
    Seconds(1.0f);
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));
}

TEST_F(Sequences, NothingInsideCallsBackOnceTheSequencesTargetIsGone) {
    GameObject* owner = GameObject::Create("owner");
    bool later = false;
    TweenSequence seq = Tweens::Sequence();
    // The callback and the joined tween are both due at time 0. DestroyImmediate removes the owner
    // while the sequence is in the middle of its update, so the target has to be checked again
    // before the tween's setter is called.
    seq.AppendCallback([owner] { DestroyImmediate(owner); })
        .Join(Tweens::Float(0.0f, 1.0f, 0.5f, [&later](float) { later = true; }));
    // The float tween has no target of its own; only this link ties it to the owner.
    seq.SetTarget(owner);
    Frames(2);
    EXPECT_FALSE(later);
    EXPECT_FALSE(seq.IsActive());
}
