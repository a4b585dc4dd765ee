/*
 * Finds the two keys around a time by binary search and blends their values linearly. The search
 * relies on ascending times, so code that edits the list through keys() must call Sort() before
 * the next Evaluate().
 */
#include "app/motion/WeightCurve.h"

#include <algorithm>

namespace app {

WeightCurve::WeightCurve(std::vector<engine::Vector2> keys) : keys_(std::move(keys)) { Sort(); }

void WeightCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
}

float WeightCurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().x) return keys_.front().y;
    if (t >= keys_.back().x) return keys_.back().y;
    // The end checks above leave a key on each side of t. Keys (0, 0) and (1, 2) at t = 0.25 give
    // 0.5.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, engine::Vector2 k) { return v < k.x; });
    auto lo = hi - 1;
    float span = hi->x - lo->x;
    return span <= 0 ? hi->y : lo->y + (hi->y - lo->y) * (t - lo->x) / span;
}

}  // namespace app
