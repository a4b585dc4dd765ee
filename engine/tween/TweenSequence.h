#pragma once
// A tween made of tweens placed on one timeline. Build it in the frame it is created, before it starts:
//     Tweens::Sequence().Append(Tweens::Scale(t, 0.9f, 0.1f)).Append(Tweens::Scale(t, 1.0f, 0.1f));
// Its length is where its last tween ends. It runs linearly unless given an ease of its own, and
// stops silently when any target of the tweens it holds is destroyed. Tweens added must be fresh
// (not started, in no other sequence) and end; an endless tween plays once inside a sequence.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    // At the end of the sequence (after any interval).
    TweenSequence& Append(Tween tween);
    // At the same time as the tween appended or inserted last.
    TweenSequence& Join(Tween tween);
    // At `at` seconds from the sequence's start.
    TweenSequence& Insert(float at, Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float at, std::function<void()> fn);

private:
    friend class Tweens;
    explicit TweenSequence(TweenState* s) : Tween(s) {}
    // The sequence's record while it can still take tweens.
    TweenState* building(const char* operation) const;
    void Place(const char* operation, double at, Tween tween);
};

}  // namespace engine
