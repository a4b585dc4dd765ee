/*
 * Builds a timeline by giving each added tween a start time and handing it to the sequence's
 * record. Adding a tween or a callback ends in Place, which checks the tween, turns its delay into
 * part of its start, grows the duration and keeps the children sorted. Append reads duration and
 * Join reads lastInsertStart, so the result depends on the order of calls. Additions are refused
 * once the sequence has started.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

TweenState* TweenSequence::building(const char* operation) const {
    TweenState* seq = state();
    if (!seq) return nullptr;
    if (seq->started()) {
        Log::Error("TweenSequence.", operation,
                   ": the sequence has started; add tweens before its first step");
        return nullptr;
    }
    return seq;
}

void TweenSequence::Place(const char* operation, double at, Tween tween) {
    TweenState* seq = building(operation);
    TweenState* child = tween.state();
    if (!seq) return;
    if (!child || child->started() || child->parent) {
        Log::Error("TweenSequence.", operation, ": the tween must be alive, not started and in no sequence");
        return;
    }
    // The child has no parent here, so a cycle can only arise if it is the root above seq. A cycle
    // would keep walks up the parents, such as the one in TreeAlive, from ever ending.
    for (TweenState* s = seq; s; s = s->parent) {
        if (s == child) {
            Log::Error("TweenSequence.", operation, ": a sequence cannot contain itself");
            return;
        }
    }
    // An endless tween has an infinite TotalDuration, which would make the sequence's duration
    // infinite too.
    if (child->loops < 0) {
        Log::Warning("TweenSequence.", operation, ": an endless tween plays once inside a sequence");
        child->loops = 1;
    }
    // The tween's own delay moves its place; inside the sequence it has no delay of its own.
    const double start = std::max(0.0, at) + child->delay();
    child->SetDelay(0.0f);
    child->parent = seq;
    // With `at` 1, a delay of 0.5 and a length of 2, the tween starts at 1.5 and the sequence
    // lasts at least 3.5 seconds. lastInsertStart keeps 1, so a joined tween does not inherit the
    // delay.
    seq->duration = std::max(seq->duration, static_cast<float>(start + child->TotalDuration()));
    seq->lastInsertStart = std::max(0.0, at);
    // Kept in order of start (stable), which is the order the sequence shows them in.
    auto pos = std::upper_bound(seq->children.begin(), seq->children.end(), start,
                                [](double s, const TweenState::Child& c) { return s < c.start; });
    seq->children.insert(pos, TweenState::Child{child, start});
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (TweenState* seq = building("Append")) Place("Append", seq->duration, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (TweenState* seq = building("Join")) Place("Join", seq->lastInsertStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween tween) {
    Place("Insert", at, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (TweenState* seq = building("AppendInterval")) seq->duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (TweenState* seq = building("AppendCallback")) InsertCallback(seq->duration, std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
    if (!building("InsertCallback")) return *this;
    TweenState* call = TweenManager::inst().Spawn(TweenKind::Interval);
    call->onComplete = std::move(fn);
    const double keepJoin = state()->lastInsertStart;
    Place("InsertCallback", at, Tween(call));
    // A callback is no place to join tweens to.
    state()->lastInsertStart = keepJoin;
    return *this;
}

}  // namespace engine
