#pragma once
// Where a laid-out text block goes in a draw list: an affine map from the block's units (origin top
// left, y down) to window pixels, plus the drawing state it inherits.
#include "engine/core/Math.h"

namespace engine::text {

struct TextPlacement {
    Vector2 origin;                    // where the block's (0, 0) lands
    Vector2 axisX{1, 0}, axisY{0, 1};  // where one unit along x and along y go
    float alpha = 1;
    bool grey = false;
    bool clip = false;
    Rect clipRect;

    Vector2 Map(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    // Pixels per unit (the square root of the area scale), for rasterising at the drawn size.
    float PixelScale() const { return std::sqrt(std::fabs(axisX.x * axisY.y - axisX.y * axisY.x)); }
};

}  // namespace engine::text
