#pragma once
// How much of an image shows: all of it, a part from one side (horizontal, vertical), or a sector
// swept around a centre (radial: a quarter from a corner, a half from an edge, a full turn from the
// middle), as in progress bars and cool-down dials.
namespace engine::gui {

enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where the fill starts. Horizontal: Left, Right. Vertical: Top, Bottom. Radial90: the corner it turns
// around. Radial180: the edge it turns around. Radial360: the direction it starts in.
enum class FillOrigin { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct ImageFill {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    float amount = 1;  // 0..1
};

}  // namespace engine::gui
