/*
 * Walks a path by length instead of by curve parameter. Build samples the segments into a table of
 * running lengths, and Evaluate searches that table for the wanted length and turns the sample
 * found back into a segment and a parameter for SegmentPoint. Between samples the parameter is
 * interpolated linearly, so on curves the even speed is an approximation that improves with the
 * resolution.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

void TweenPath::Build(std::span<const Vector3> points, PathType type, int resolution) {
    type_ = type;
    // A straight segment is measured exactly by its ends.
    resolution_ = type == PathType::Linear ? 1 : std::max(1, resolution);
    points_.assign(points.begin(), points.end());
    table_.clear();
    if (points_.empty()) return;
    // Entry s * resolution_ + k holds the length up to step k of segment s; Evaluate relies on
    // this layout. A single point leaves just this 0.
    table_.push_back(0.0f);
    float total = 0.0f;
    for (size_t s = 0; s < segmentCount(); ++s) {
        Vector3 prev = points_[s];
        for (int k = 1; k <= resolution_; ++k) {
            Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(resolution_));
            total += Vector3::Distance(prev, p);
            table_.push_back(total);
            prev = p;
        }
    }
}

// Needs two points or more. With x values 0 and 10, index -1 gives -10 and index 2 gives 20.
Vector3 TweenPath::ControlPoint(ptrdiff_t i) const {
    const ptrdiff_t n = static_cast<ptrdiff_t>(points_.size());
    // Beyond the ends the path continues straight, mirroring its neighbour.
    if (i < 0) return points_[0] * 2.0f - points_[1];
    if (i >= n) return points_[static_cast<size_t>(n - 1)] * 2.0f - points_[static_cast<size_t>(n - 2)];
    return points_[static_cast<size_t>(i)];
}

Vector3 TweenPath::SegmentPoint(size_t segment, float u) const {
    const Vector3 p1 = points_[segment], p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    const ptrdiff_t i = static_cast<ptrdiff_t>(segment);
    const Vector3 p0 = ControlPoint(i - 1), p3 = ControlPoint(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 the sum leaves p1 and at u = 1 it leaves p2, so neighbouring segments meet.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float perc) const {
    if (points_.empty()) return Vector3::zero();
    const float total = length();
    // A zero length means one point or coinciding points; returning here also keeps a single point
    // from reaching SegmentPoint, which reads two.
    if (perc <= 0.0f || total <= 0.0f) return points_.front();
    if (perc >= 1.0f) return points_.back();
    const float wanted = perc * total;
    // First sample beyond the wanted length; the point lies between it and the one before.
    size_t k = static_cast<size_t>(std::upper_bound(table_.begin(), table_.end(), wanted) - table_.begin());
    // Rounding can bring `wanted` up to the total, where the search returns the table's end.
    k = std::clamp<size_t>(k, 1, table_.size() - 1);
    const float lo = table_[k - 1], hi = table_[k];
    const float within = hi > lo ? (wanted - lo) / (hi - lo) : 0.0f;
    const size_t sample = k - 1;
    // With resolution 4, sample 6 lies in segment 1; half way to the next sample, u is (6 - 4 +
    // 0.5) / 4 = 0.625.
    const size_t segment = std::min(sample / static_cast<size_t>(resolution_), segmentCount() - 1);
    const float u = (static_cast<float>(sample - segment * static_cast<size_t>(resolution_)) + within) /
                    static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

}  // namespace engine
