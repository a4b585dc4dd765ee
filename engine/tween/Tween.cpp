/*
 * Implements the tween handle: a pointer to a pooled record plus the generation it had when the
 * handle was made. Every operation first resolves the record through state() or controllable(),
 * and on a handle that no longer resolves it does nothing, while setters still return the handle
 * so chains go on. Loops, delay, kill, complete and restart are refused with a warning inside a
 * sequence; the other setters work there too.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tween::Tween(TweenState* s) : state_(s), generation_(s ? s->generation : 0) {}

TweenState* Tween::state() const {
    // A killed record can stay in the manager's list until its next compaction, so the killed test
    // ends the handle before the record is released.
    return state_ && state_->inUse && !state_->killed() && state_->generation == generation_ ? state_
                                                                                             : nullptr;
}

TweenState* Tween::controllable(const char* operation) const {
    TweenState* s = state();
    if (s && s->parent) {
        Log::Warning("Tween.", operation, ": the tween is inside a sequence; control the sequence instead");
        return nullptr;
    }
    return s;
}

// False for an inactive handle, so a tween that auto-kill has ended does not read as complete.
bool Tween::IsComplete() const {
    TweenState* s = state();
    return s && s->complete();
}

float Tween::duration() const {
    TweenState* s = state();
    return s ? s->duration : 0.0f;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenState* s = state()) {
        s->ease = ease;
        s->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenState* s = controllable("SetLoops")) {
        // -5 becomes -1, 0 becomes 1, and 3 stays 3.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenState* s = controllable("SetDelay")) s->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    if (TweenState* s = state()) s->autoKill = on;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool on) {
    if (TweenState* s = state()) s->ignoreTimeScale = on;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenState* s = state()) s->target = Ref<Object>(target);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // Replaces the earlier callback; callbacks do not add up.
    if (TweenState* s = state()) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenState* s = state()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenState* s = state()) s->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenState* s = controllable("Kill");
    if (!s) return;
    // Completing comes first, while the tween is still alive to jump to its end.
    if (complete) s->Complete();
    s->Kill(true);
}

void Tween::Complete() {
    if (TweenState* s = controllable("Complete")) s->Complete();
}

void Tween::Restart() {
    if (TweenState* s = controllable("Restart")) s->Restart();
}

}  // namespace engine
