#pragma once
// Starting tweens. Each starts with the next tween step (in the frame it is made when made from a
// component's Update) and takes its start values then, after any delay. Tweens of a transform are
// tied to it: they stop silently when it is destroyed. Every tween that names no easing uses
// kDefaultEase (OutQuad).
#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    // A float from `from` to `to`, handed to `onValue` at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `fn` after `delay` seconds.
    static Tween DelayedCall(float delay, std::function<void()> fn);

    static Tween Move(Transform* t, Vector3 to, float duration, bool snapping = false);
    static Tween LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
    // Rotations take the shortest way to the target orientation.
    static Tween Rotate(Transform* t, Quaternion to, float duration);
    static Tween LocalRotate(Transform* t, Quaternion to, float duration);
    static Tween LocalRotate(Transform* t, Vector3 eulerDegrees, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    // Turns to face `worldPoint` (as it is seen from where the object stands when the tween starts).
    static Tween LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up());

    // Shakes the local position around where it stands and ends exactly there. `strength` is the
    // largest offset per axis; `vibrato` jolts per second; each jolt strays from straight back by up
    // to `randomness` degrees (0..180); `snapping` rounds positions; `fadeOut` shrinks the jolts
    // to nothing. The easing shapes every jolt.
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // Moves the world position from where it stands through `waypoints`, at constant speed along
    // the path (the easing acts on the distance travelled). Full 3D: no axis is locked and the
    // object is not turned. `resolution` is the samples per segment that measure a curved path.
    static Tween Path(Transform* t, std::span<const Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);

    static TweenSequence Sequence();

    // Kills the tweens tied to `target` (see TweenManager::KillTarget); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int activeCount();

private:
    static Tween Start(TweenKind kind, float duration);
    static Tween StartOn(const char* operation, TweenKind kind, Transform* t, float duration);
};

}  // namespace engine
