#pragma once
// A path through points, walked at constant speed: Evaluate(0.5) is halfway along its length.
// Catmull-Rom paths pass through every point; their length is measured with `resolution` samples
// per segment. Storage is reused from one Build to the next.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenPath {
public:
    // A pooled tween's first path finds room for this many points after its start, at this resolution
    // (the game's paths take 4 at 10), so that a path started in play does not allocate; a longer one
    // grows the storage once.
    static constexpr size_t kPreparedPoints = 8;
    static constexpr size_t kPreparedResolution = 10;

    TweenPath() {
        points_.reserve(kPreparedPoints + 1);
        table_.reserve(kPreparedPoints * kPreparedResolution + 1);
    }
    void Build(std::span<const Vector3> points, PathType type, int resolution);
    // The point at `perc` of the length; the first point at or below 0, the last at or above 1.
    Vector3 Evaluate(float perc) const;
    float length() const { return table_.empty() ? 0.0f : table_.back(); }

private:
    size_t segmentCount() const { return points_.size() < 2 ? 0 : points_.size() - 1; }
    Vector3 ControlPoint(ptrdiff_t i) const;
    Vector3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vector3> points_;
    // Length from the start to each sample: segmentCount × resolution + 1 entries.
    std::vector<float> table_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
};

}  // namespace engine
