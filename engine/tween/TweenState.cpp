/*
 * Advances a tween through waiting, running, complete and killed, and shows its value on the way.
 * A top-level tween is driven by Update with frame time, a contained one by its sequence through
 * SeekAsChild with a position. Both lead to Step, which applies the value and then fires
 * callbacks. A sequence applies itself by seeking its children, so the same path recurses down the
 * tree. User code can run inside a step, so killed_ and the targets are checked again after it.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Frame times add up with rounding; a tween this close to its end is at its end.
constexpr double kEndTolerance = 1e-6;

bool IsBackward(LoopType type, int64_t loop) {
    return type == LoopType::Yoyo && loop % 2 != 0;
}

}  // namespace

void TweenState::Begin(TweenKind kind) {
    inUse = true;
    value.kind = kind;
    // Delays and sequences pass time as it is; their contents carry their own easing.
    ease = (kind == TweenKind::Interval || kind == TweenKind::Sequence) ? Ease::Linear : kDefaultEase;
}

void TweenState::Reset() {
    inUse = false;
    parent = nullptr;
    value.Clear();
    duration = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = kDefaultEase;
    overshoot = kDefaultOvershoot;
    autoKill = true;
    ignoreTimeScale = false;
    target.reset();
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    children.clear();
    lastInsertStart = 0.0;
    delay_ = delayLeft_ = 0.0f;
    elapsed_ = 0.0;
    killed_ = started_ = complete_ = false;
    seqLoop_ = 0;
    seqTime_ = 0.0;
}

// Before the start this begins the whole wait anew. Afterwards the new delay only counts from the
// next Restart.
void TweenState::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    if (!started_) delayLeft_ = delay_;
}

double TweenState::TotalDuration() const {
    // Tested before the loops, so an endless tween of zero length ends at once instead of running
    // forever.
    if (duration <= 0.0f) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

bool TweenState::TargetsAlive() const {
    // A reference that was never set has no life block and does not count as destroyed.
    if ((target.lifeBlock() && !target.alive()) || !value.alive()) return false;
    for (const Child& c : children)
        if (!c.tween->TargetsAlive()) return false;
    return true;
}

bool TweenState::TreeAlive() const {
    const TweenState* root = this;
    while (root->parent) root = root->parent;
    return root->TargetsAlive();
}

void TweenState::Update(float dt) {
    if (killed_ || complete_) return;
    if (!TargetsAlive()) {
        Kill(false);
        return;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The time beyond the delay is passed on: with 0.1 left and a dt of 0.25, the tween starts
        // 0.15 seconds in.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    } else if (started_ && dt <= 0.0f) {
        return;  // paused by a time scale of 0
    }
    EnsureStarted();
    const double total = TotalDuration();
    const double t = elapsed_ + dt;
    // For an endless tween total is infinite, so this stays false. Otherwise the step lands on
    // total itself, not slightly before or past it.
    const bool atEnd = t >= total - kEndTolerance;
    Step(atEnd ? total : t, atEnd);
}

void TweenState::Complete() {
    if (killed_ || complete_) return;
    if (!TargetsAlive()) {
        Kill(false);
        return;
    }
    delayLeft_ = 0.0f;
    EnsureStarted();
    // An endless tween has no final time, so it keeps elapsed_ and lets atEnd move it to the end
    // of its current loop.
    Step(loops < 0 ? elapsed_ : TotalDuration(), true);
}

void TweenState::Kill(bool withCallbacks) {
    if (killed_) return;
    const bool alive = TargetsAlive();
    // Set before any callback runs, so that a Kill made from inside one returns at once. The
    // children are killed before this tween's own onKill.
    killed_ = true;
    ++generation;
    for (Child& c : children) c.tween->Kill(withCallbacks && alive);
    if (withCallbacks && alive && onKill) onKill();
}

void TweenState::Restart() {
    if (killed_) return;
    Rewind();
    delayLeft_ = delay_;
}

void TweenState::SeekAsChild(double rel) {
    const double total = TotalDuration();
    if (!TreeAlive()) return;
    if (!started_) {
        // At exactly 0 a tween with a length still waits and takes no start values, while one of
        // zero length, such as a callback, runs.
        if (rel < 0.0 || (rel == 0.0 && total > 0.0)) return;
        EnsureStarted();
    }
    const bool atEnd = rel >= total - kEndTolerance;
    const double t = atEnd ? total : std::max(rel, 0.0);
    // A finished child is left alone, so it does not overwrite a later sibling that changes the
    // same transform.
    if (t == elapsed_ && atEnd == complete_) return;
    Step(t, atEnd);
}

void TweenState::EnsureStarted() {
    if (started_) return;
    started_ = true;
    value.Capture(duration);
}

void TweenState::Step(double t, bool atEnd) {
    elapsed_ = t;
    ApplyAt(t, atEnd);
    if (killed_) return;
    if (!TreeAlive()) {
        // Only the root kills, and its Kill reaches the children; a child just stops here.
        if (!parent) Kill(false);
        return;
    }
    Fire(onUpdate);
    if (killed_) return;
    if (!atEnd) {
        complete_ = false;  // a sequence running back re-opens its tweens
        return;
    }
    if (complete_) return;
    // Set before the callback, so that a Restart inside it can clear the flag and keep the tween
    // from being killed below. Contained tweens are not killed here, as their sequence may run
    // back or loop.
    complete_ = true;
    Fire(onComplete);
    // The completion callback may have restarted or killed the tween.
    if (complete_ && autoKill && !parent) Kill(true);
}

void TweenState::ApplyAt(double t, bool atEnd) {
    int64_t loop = 0;
    float frac = 1.0f;
    if (duration > 0.0f) {
        double pos;
        if (atEnd) {
            // With a duration of 2 and 3 loops, dividing the end time 6 would give loop 3 at
            // position 0, so the last loop is forced to be 2 at position 2. Before the end, a yoyo
            // at 3.5 is in loop 1 at 0.75, shown as 0.25.
            loop = loops > 0 ? loops - 1 : static_cast<int64_t>(t / duration);
            pos = duration;
        } else {
            loop = static_cast<int64_t>(t / duration);
            pos = t - static_cast<double>(loop) * duration;
        }
        frac = static_cast<float>(pos / duration);
        if (IsBackward(loopType, loop)) frac = 1.0f - frac;
    }
    if (value.kind == TweenKind::Sequence) {
        ApplySequence(loop, frac);
    } else {
        value.Apply(frac, ease, overshoot);
    }
}

void TweenState::ApplySequence(int64_t loop, float frac) {
    const double seqTime = static_cast<double>(Easing::Evaluate(ease, frac, overshoot)) * duration;
    if (loop != seqLoop_) {
        // Finish the pass that ended; a restarting sequence then begins again from its start.
        SeekChildren(IsBackward(loopType, seqLoop_) ? 0.0 : static_cast<double>(duration));
        if (killed_) return;
        if (loopType == LoopType::Restart) {
            // Last to first, so that of several tweens on one transform the earliest writes its
            // start value last.
            for (auto it = children.rbegin(); it != children.rend(); ++it) it->tween->Rewind();
            seqTime_ = 0.0;
        }
        seqLoop_ = loop;
    }
    SeekChildren(seqTime);
}

void TweenState::SeekChildren(double seqTime) {
    // Children are kept in order of their start, so they are shown in the order time passes them.
    const bool forward = seqTime >= seqTime_;
    seqTime_ = seqTime;
    const size_t n = children.size();
    for (size_t k = 0; k < n && !killed_; ++k) {
        Child& c = children[forward ? k : n - 1 - k];
        // A child starting at 1.5 gets -0.3 at time 1.2: it keeps waiting if not started, or is
        // put back to its start if it was. The loop stops early if a child's callback kills the
        // sequence.
        c.tween->SeekAsChild(seqTime - c.start);
    }
}

// Leaves started_ set, so the start values are not taken again. onUpdate and onComplete stay
// silent, but a float tween's onValue is called with the start value.
void TweenState::Rewind() {
    if (!started_) return;
    if (value.kind == TweenKind::Sequence) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) it->tween->Rewind();
        seqLoop_ = 0;
        seqTime_ = 0.0;
    } else if (TreeAlive()) {
        value.Apply(0.0f, ease, overshoot);
    }
    elapsed_ = 0.0;
    complete_ = false;
}

void TweenState::Fire(const std::function<void()>& fn) {
    if (fn && !killed_ && TreeAlive()) fn();
}

}  // namespace engine
