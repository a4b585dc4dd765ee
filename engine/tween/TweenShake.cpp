/*
 * Builds a shake as a row of offsets, then reads it back by progress. Generate draws the random
 * jolts into offsets_, and Evaluate eases between two neighbours without drawing again. Until
 * Generate has run, Evaluate gives zero.
 */
#include "engine/tween/TweenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

// A unit axis perpendicular to `dir`, drawn at random.
Vector3 RandomPerpendicular(Vector3 dir) {
    Vector3 axis = Vector3::Cross(dir, Random::onUnitSphere()).normalized();
    if (axis.sqrMagnitude() == 0.0f) axis = Vector3::Cross(dir, Vector3::up()).normalized();
    // With dir along up both cross products vanish, and right is then perpendicular to it.
    if (axis.sqrMagnitude() == 0.0f) axis = Vector3::right();
    return axis;
}

}  // namespace

void TweenShake::Generate(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // At 10 jolts per second, 0.5 s gives 5 segments; 0.1 s gives 1, raised to 2 so that one jolt
    // stands between the zero ends.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    offsets_.clear();
    offsets_.reserve(static_cast<size_t>(segments) + 1);
    offsets_.push_back(Vector3::zero());
    Vector3 dir = Random::onUnitSphere();
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            dir = -dir;
            if (randomness > 0.0f)
                dir =
                    Quaternion::AngleAxis(Random::Range(-randomness, randomness), RandomPerpendicular(dir)) *
                    dir;
        }
        // With 5 segments the inner points fade by 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        offsets_.push_back(Vector3::Scale(dir, strength) * fade);
    }
    offsets_.push_back(Vector3::zero());
}

Vector3 TweenShake::Evaluate(float t, Ease ease, float overshoot) const {
    if (offsets_.size() < 2 || t <= 0.0f || t >= 1.0f) return Vector3::zero();
    const size_t segments = offsets_.size() - 1;
    const float f = t * static_cast<float>(segments);
    // Rounding can bring f up to the segment count; the cap keeps i + 1 inside offsets_.
    const size_t i = std::min(static_cast<size_t>(f), segments - 1);
    const float u = f - static_cast<float>(i);
    return Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], Easing::Evaluate(ease, u, overshoot));
}

}  // namespace engine
