/*
 * Turns each request into a pooled record from TweenManager, fills in its settings and returns a
 * handle to it. Transform tweens pass through StartOn, which ties the record to the transform;
 * floats, delayed calls and sequences need none. Nothing moves here: end values are stored now,
 * and start values are read from the transform once the tween starts. Killing and counting pass
 * straight to the manager.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tween Tweens::Start(TweenKind kind, float duration) {
    TweenState* s = TweenManager::inst().Spawn(kind);
    // Negative durations count as zero, and so does NaN, because std::max keeps its first argument
    // when the comparison fails.
    s->duration = std::max(0.0f, duration);
    return Tween(s);
}

// A null or destroyed transform is logged and yields an empty handle, with no record taken from
// the pool; that is why callers test state() before storing settings.
Tween Tweens::StartOn(const char* operation, TweenKind kind, Transform* t, float duration) {
    if (!IsAlive(t)) {
        Log::Error("Tweens.", operation, ": no transform to tween");
        return Tween();
    }
    Tween tween = Start(kind, duration);
    TweenState* s = tween.state();
    // The transform is stored twice: value.transform is what the tween changes, target is what
    // KillTarget compares.
    s->value.transform = Ref<Transform>(t);
    s->target = Ref<Object>(t);
    return tween;
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    Tween tween = Start(TweenKind::Float, duration);
    TweenValue& v = tween.state()->value;
    v.floatFrom = from;
    v.floatTo = to;
    v.onValue = std::move(onValue);
    return tween;
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
    // The delay is stored as the length of a tween that changes nothing, so fn runs as its
    // completion callback, and a negative delay counts as zero.
    Tween tween = Start(TweenKind::Interval, delay);
    tween.state()->onComplete = std::move(fn);
    return tween;
}

Tween Tweens::Move(Transform* t, Vector3 to, float duration, bool snapping) {
    Tween tween = StartOn("Move", TweenKind::Position, t, duration);
    if (TweenState* s = tween.state()) {
        s->value.to = to;
        s->value.snapping = snapping;
    }
    return tween;
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    Tween tween = StartOn("LocalMove", TweenKind::LocalPosition, t, duration);
    if (TweenState* s = tween.state()) {
        s->value.to = to;
        s->value.snapping = snapping;
    }
    return tween;
}

Tween Tweens::Rotate(Transform* t, Quaternion to, float duration) {
    Tween tween = StartOn("Rotate", TweenKind::Rotation, t, duration);
    if (TweenState* s = tween.state()) s->value.rotTo = to.normalized();
    return tween;
}

Tween Tweens::LocalRotate(Transform* t, Quaternion to, float duration) {
    Tween tween = StartOn("LocalRotate", TweenKind::LocalRotation, t, duration);
    if (TweenState* s = tween.state()) s->value.rotTo = to.normalized();
    return tween;
}

Tween Tweens::LocalRotate(Transform* t, Vector3 eulerDegrees, float duration) {
    // The conversion keeps the final orientation but not the number of degrees: from no rotation,
    // (0, 270, 0) turns 90 degrees backwards, not 270 forwards.
    return LocalRotate(t, Quaternion::Euler(eulerDegrees), duration);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    Tween tween = StartOn("Scale", TweenKind::Scale, t, duration);
    if (TweenState* s = tween.state()) s->value.to = to;
    return tween;
}

Tween Tweens::Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

Tween Tweens::LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up) {
    Tween tween = StartOn("LookAt", TweenKind::LookAt, t, duration);
    if (TweenState* s = tween.state()) {
        s->value.to = worldPoint;
        s->value.up = up;
    }
    return tween;
}

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    Tween tween = StartOn("ShakePosition", TweenKind::Shake, t, duration);
    if (TweenState* s = tween.state()) {
        s->value.to = strength;
        s->value.vibrato = vibrato;
        s->value.randomness = randomness;
        s->value.snapping = snapping;
        s->value.fadeOut = fadeOut;
    }
    return tween;
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping,
                         fadeOut);
}

Tween Tweens::Path(Transform* t, std::span<const Vector3> waypoints, float duration, PathType type,
                   int resolution) {
    Tween tween = StartOn("Path", TweenKind::Path, t, duration);
    if (TweenState* s = tween.state()) {
        // The points are copied, so the caller's span may go away before the tween starts.
        s->value.waypoints.assign(waypoints.begin(), waypoints.end());
        s->value.pathType = type;
        // At least one sample per segment, or a curve's length could not be measured.
        s->value.resolution = std::max(1, resolution);
    }
    return tween;
}

TweenSequence Tweens::Sequence() {
    // No duration is given, because the length follows from the tweens placed later.
    return TweenSequence(TweenManager::inst().Spawn(TweenKind::Sequence));
}

int Tweens::Kill(const Object* target, bool complete) {
    // A null target kills nothing and returns 0.
    return TweenManager::inst().KillTarget(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::inst().KillAll(complete);
}

int Tweens::activeCount() {
    return TweenManager::inst().activeCount();
}

}  // namespace engine
