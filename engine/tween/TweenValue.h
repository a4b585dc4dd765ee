#pragma once
// What one tween changes and how: a float handed to a function, or a transform's position, rotation,
// scale, shake or path. Start values are taken when the tween starts (after its delay).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShake.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

class TweenValue {
public:
    TweenValue() {
        waypoints.reserve(TweenPath::kPreparedPoints);
        pathPoints_.reserve(TweenPath::kPreparedPoints + 1);
    }

    TweenKind kind = TweenKind::Interval;
    bool snapping = false;     // round positions to whole units
    Ref<Transform> transform;  // the tween stops silently once it is destroyed

    // Float tweens.
    float floatFrom = 0.0f, floatTo = 0.0f;
    std::function<void(float)> onValue;
    // Moves and scales: from/to. Look-at: `to` is the point looked at. Shakes: `to` is the strength.
    Vector3 from, to;
    Vector3 up = Vector3::up();
    Quaternion rotFrom, rotTo;
    // Shakes.
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    // Paths: the points after the start position.
    std::vector<Vector3> waypoints;
    PathType pathType = PathType::Linear;
    int resolution = 10;

    // False once the transform tweened has been destroyed.
    bool alive() const { return !transform.lifeBlock() || transform.alive(); }
    // Takes the start values from the transform.
    void Capture(float duration);
    // Shows progress `frac` (0..1 of one loop); the end state when frac is 1.
    void Apply(float frac, Ease ease, float overshoot);
    // Forgets everything but its storage.
    void Clear();

private:
    Vector3 Snapped(Vector3 v) const;

    TweenShake shake_;
    TweenPath path_;
    std::vector<Vector3> pathPoints_;
};

}  // namespace engine
