#pragma once
// A curve from 0..1 to a weight, through keys (time, value) joined by straight lines and flat beyond the
// first and last key. Without keys it is the identity. Saved as a list of [time, value] pairs.
#include <vector>

#include "engine/core/Math.h"

namespace app {

class WeightCurve {
public:
    WeightCurve() = default;
    // Sorted by time.
    explicit WeightCurve(std::vector<engine::Vector2> keys);
    float Evaluate(float t) const;

    std::vector<engine::Vector2>& keys() { return _keys; }
    void Sort();

private:
    std::vector<engine::Vector2> _keys;
};

}  // namespace app
