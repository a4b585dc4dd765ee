#pragma once
// One tween's settings and progress: delay, loops, easing, callbacks, the target it is tied to, and
// for sequences the tweens it contains. Pooled by TweenManager and reached through Tween handles.
//
// Callbacks never run once the target (or, in a sequence, any contained tween's target) has been
// destroyed: the tween then stops silently at its next step.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenState {
public:
    struct Child {
        TweenState* tween;
        double start;  // seconds into the sequence
    };

    // Fields come in the order a step reads them, so that a step touches few cache lines.
private:
    float delay_ = 0.0f, delayLeft_ = 0.0f;
    double elapsed_ = 0.0;
    bool killed_ = false, started_ = false, complete_ = false;
    // Sequences: the loop and time the children were last shown at.
    int64_t seqLoop_ = 0;
    double seqTime_ = 0.0;

public:
    // Pool side: bumped on every kill, so that handles of an earlier use go inactive.
    uint32_t generation = 0;
    bool inUse = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float duration = 0.0f;         // one loop
    int loops = 1;                 // -1: endless
    TweenState* parent = nullptr;  // the sequence that drives this tween
    Ref<Object> target;
    std::vector<Child> children;
    std::function<void()> onUpdate, onComplete, onKill;
    TweenValue value;
    double lastInsertStart = 0.0;  // where a Join places its tween

    // Fresh settings for a new use.
    void Begin(TweenKind kind);
    // Back to the pool: drops callbacks and references, keeps storage.
    void Reset();

    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    float delay() const { return delay_; }
    void SetDelay(float seconds);
    // All loops, without the delay; infinite for endless loops.
    double TotalDuration() const;
    // False once the target, or a contained tween's target, has been destroyed.
    bool TargetsAlive() const;
    // Inside a sequence, the whole outermost sequence must still be alive to call back.
    bool TreeAlive() const;

    // Top-level driving, once per frame.
    void Update(float dt);
    // Jumps to the final state and completes (endless loops: the end of the current loop).
    void Complete();
    // Ends the tween; with callbacks, its kill callback runs (and those of contained tweens).
    void Kill(bool withCallbacks);
    // Back to the start and playing again, delay included; start values stay those first taken.
    void Restart();

    // Sequence side: shows the state at `rel` seconds after this tween's place in its sequence.
    void SeekAsChild(double rel);

private:
    void EnsureStarted();
    void Step(double t, bool atEnd);
    void ApplyAt(double t, bool atEnd);
    void ApplySequence(int64_t loop, float frac);
    void SeekChildren(double seqTime);
    void Rewind();
    void Fire(const std::function<void()>& fn);
};

}  // namespace engine
