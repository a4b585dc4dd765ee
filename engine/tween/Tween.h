#pragma once
// A handle to a running tween. Cheap to copy; goes inactive when the tween ends, so a kept handle
// never reaches a later tween that reuses the same pooled record. Setters chain:
//     Tweens::Move(t, {0, 5, 0}, 1.0f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Tweens inside a sequence are driven by it: set them up before adding them, then control the sequence.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenState;

class Tween {
public:
    Tween() = default;

    // Alive: not killed, and not yet ended (auto-kill, on by default, ends a tween when it completes).
    bool IsActive() const { return state() != nullptr; }
    // Has reached its end (only seen on tweens with auto-kill off, or from their callbacks).
    bool IsComplete() const;
    // One loop, in seconds; 0 when inactive.
    float duration() const;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Total number of loops; a negative count loops forever, 0 plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts (and takes its start values); once, not per loop.
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool on);
    // Runs on real time: unaffected by the time scale.
    Tween& SetIgnoreTimeScale(bool on);
    // Ties the tween to an object: when it is destroyed the tween stops without calling back.
    // Tweens of a transform are tied to it already.
    Tween& SetTarget(Object* target);
    Tween& OnUpdate(std::function<void()> fn);    // after every step
    Tween& OnComplete(std::function<void()> fn);  // once the last loop ends
    Tween& OnKill(std::function<void()> fn);      // when killed, or ended by auto-kill

    // Ends the tween; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    // Jumps to the final state and completes at once (endless loops: the end of the current loop).
    void Complete();
    // Back to the start and playing again, delay included.
    void Restart();

protected:
    friend class Tweens;
    friend class TweenSequence;
    explicit Tween(TweenState* s);
    // The record while the tween is alive, else nullptr.
    TweenState* state() const;
    // The record when the tween may be controlled on its own (alive and not inside a sequence).
    TweenState* controllable(const char* operation) const;

private:
    TweenState* state_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace engine
