/*
 * Reads a start value from the transform once and then writes blends between it and the target
 * value. Capture must run before Apply, because it fills from, rotFrom, the shake or the path that
 * Apply reads. Neither checks that the transform is alive; TweenState does that before calling
 * them. The kind chooses which fields are used, and some serve several kinds.
 */
#include "engine/tween/TweenValue.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Exact at the end, so that a finished tween leaves its target value untouched by rounding.
float Mix(float a, float b, float e) {
    // In floats, going from 100000000 to 1 by the formula alone would end at 0, since b - a is
    // rounded. An e above 1 goes past b, as overshooting eases need.
    return e == 1.0f ? b : a + (b - a) * e;
}
Vector3 Mix(Vector3 a, Vector3 b, float e) {
    return e == 1.0f ? b : a + (b - a) * e;
}
Quaternion Mix(Quaternion a, Quaternion b, float e) {
    return e == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, e);
}

}  // namespace

void TweenValue::Capture(float duration) {
    switch (kind) {
        case TweenKind::Position:
            from = transform->position();
            break;
        case TweenKind::LocalPosition:
            from = transform->localPosition();
            break;
        case TweenKind::Scale:
            from = transform->localScale();
            break;
        case TweenKind::Rotation:
            rotFrom = transform->rotation();
            break;
        case TweenKind::LocalRotation:
            rotFrom = transform->localRotation();
            break;
        case TweenKind::LookAt: {
            rotFrom = transform->rotation();
            Vector3 dir = to - transform->position();
            // The goal is fixed here, so moving the object during the tween does not change it. A
            // point at the object's own position gives no direction, so the rotation stays as it
            // is.
            rotTo = dir.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(dir, up) : rotFrom;
            break;
        }
        case TweenKind::Shake:
            from = transform->localPosition();
            shake_.Generate(duration, to, vibrato, randomness, fadeOut);
            break;
        case TweenKind::Path:
            pathPoints_.clear();
            // The start position is only known now, so the path is built here and not when the
            // tween is made. Two waypoints give three points.
            pathPoints_.push_back(transform->position());
            pathPoints_.insert(pathPoints_.end(), waypoints.begin(), waypoints.end());
            path_.Build(pathPoints_, pathType, resolution);
            break;
        case TweenKind::Interval:
        case TweenKind::Float:
        case TweenKind::Sequence:
            break;
    }
}

void TweenValue::Apply(float frac, Ease ease, float overshoot) {
    // Handled before the common easing below, which would otherwise ease the whole shake as well
    // as each jolt.
    if (kind == TweenKind::Shake) {
        // Each jolt is eased on its own; the last one lands exactly on the rest position.
        transform->setLocalPosition(frac >= 1.0f ? from
                                                 : Snapped(from + shake_.Evaluate(frac, ease, overshoot)));
        return;
    }
    const float e = Easing::Evaluate(ease, frac, overshoot);
    switch (kind) {
        case TweenKind::Float:
            if (onValue) onValue(Mix(floatFrom, floatTo, e));
            break;
        case TweenKind::Position:
            // Snapping also rounds the final value: a target of 2.4 ends at 2.
            transform->setPosition(Snapped(Mix(from, to, e)));
            break;
        case TweenKind::LocalPosition:
            transform->setLocalPosition(Snapped(Mix(from, to, e)));
            break;
        case TweenKind::Scale:
            transform->setLocalScale(Mix(from, to, e));
            break;
        case TweenKind::Rotation:
        case TweenKind::LookAt:
            transform->setRotation(Mix(rotFrom, rotTo, e));
            break;
        case TweenKind::LocalRotation:
            transform->setLocalRotation(Mix(rotFrom, rotTo, e));
            break;
        case TweenKind::Path:
            // Snapping has no effect on paths.
            transform->setPosition(path_.Evaluate(e));
            break;
        case TweenKind::Shake:
        case TweenKind::Interval:
        case TweenKind::Sequence:
            break;
    }
}

Vector3 TweenValue::Snapped(Vector3 v) const {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

// The values must match the initializers in the class, so that a reused tween behaves like a new
// one. Clearing onValue also releases what it captured. The shake and path data may stay, as
// Capture rebuilds them before use.
void TweenValue::Clear() {
    kind = TweenKind::Interval;
    transform.reset();
    snapping = false;
    floatFrom = floatTo = 0.0f;
    onValue = nullptr;
    from = to = Vector3::zero();
    up = Vector3::up();
    rotFrom = rotTo = Quaternion::identity();
    vibrato = 10;
    randomness = 90.0f;
    fadeOut = true;
    waypoints.clear();
    pathType = PathType::Linear;
    resolution = 10;
}

}  // namespace engine
