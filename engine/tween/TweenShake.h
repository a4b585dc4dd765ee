#pragma once
// The jolts of a position shake: offsets from the rest position that the shake runs through, one
// segment after another, starting and ending at the rest position (offset zero).
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenShake {
public:
    // A pooled tween's first shake finds room for this many jolts (the game's shakes take 3 to 5), so
    // that shaking in play does not allocate; a longer one grows the storage once.
    static constexpr size_t kPreparedJolts = 16;

    TweenShake() { offsets_.reserve(kPreparedJolts + 1); }

    // `vibrato` jolts per second (two segments at least); each jolt turns back from the last one and
    // strays from straight back by up to `randomness` degrees (0..180). With `fadeOut` the jolts
    // shrink steadily to nothing. Draws from engine::Random; reuses its storage.
    void Generate(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // The offset at progress t (0..1); `ease` shapes each segment.
    Vector3 Evaluate(float t, Ease ease, float overshoot) const;

private:
    std::vector<Vector3> offsets_;
};

}  // namespace engine
