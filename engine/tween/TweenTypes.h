#pragma once
// Small enumerations shared by the tween classes.
#include <cstdint>

namespace engine {

// How a tween with several loops begins each new loop: from its start again, or running back.
enum class LoopType : uint8_t { Restart, Yoyo };

// How a path tween joins its points: straight lines, or a Catmull-Rom curve through every point.
enum class PathType : uint8_t { Linear, CatmullRom };

// What a tween changes.
enum class TweenKind : uint8_t {
    Interval,  // nothing: delays and callbacks
    Float,
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LookAt,
    Scale,
    Shake,
    Path,
    Sequence,
};

}  // namespace engine
