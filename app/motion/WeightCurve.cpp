/*
 * Keeps the keys in time order and interpolates between the two around a time. After changing keys
 * through keys(), call Sort() before Evaluate(), whose binary search relies on that order.
 */
#include "app/motion/WeightCurve.h"

#include <algorithm>

namespace app {

WeightCurve::WeightCurve(std::vector<engine::Vector2> keys) : _keys(std::move(keys)) {
    Sort();
}

void WeightCurve::Sort() {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
}

float WeightCurve::Evaluate(float t) const {
    if (_keys.empty()) return t;
    if (t <= _keys.front().x) return _keys.front().y;
    if (t >= _keys.back().x) return _keys.back().y;
    // The checks above leave t strictly inside the keys, so both neighbours exist. Keys (0, 0) and
    // (0.5, 1) at t = 0.25 give 0.5.
    auto hi =
        std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, engine::Vector2 k) { return v < k.x; });
    auto lo = hi - 1;
    float span = hi->x - lo->x;
    return span <= 0 ? hi->y : lo->y + (hi->y - lo->y) * (t - lo->x) / span;
}

}  // namespace app
