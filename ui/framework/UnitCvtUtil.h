#pragma once
// Conversions between screen pixels, density-independent units, UI units and the camera's ground plane.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace ui {

class UnitCvtUtil {
public:
    static constexpr float STANDARD_DPI = 160;

    // Pixels to density-independent units, truncated.
    static int Pix2DP(float pix);
    // Each axis to density-independent units, rounded half up.
    static engine::Vector2 Size2DP(engine::Vector2 sizeInPix);
    // A size in UI units to window pixels.
    static engine::Vector2 UISize2ActualPix(engine::Vector2 sizeUI);
    // A world point to UI global coordinates (y down) through the main camera; the origin without one.
    static engine::Vector2 WorldPos2UIGlobal(engine::Vector3 pos);
    // A screen point (y up) to UI global coordinates (y down), and back: the flip is its own inverse.
    static engine::Vector2 ScreenPos2Native(engine::Vector2 pos);
    // A stick direction turned into the camera's ground plane (the main camera when `cam` is null):
    // normalised, or zero when it has no length.
    static engine::Vector3 CamRelativeDirection(float horizontal, float vertical,
                                                const engine::Camera* cam = nullptr);
};

}  // namespace ui
