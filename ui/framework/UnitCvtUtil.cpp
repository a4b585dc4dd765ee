/*
 * Converts between pixel, density-independent, UI and world spaces. Density, screen height, UI
 * scale and main camera are read on each call, so results follow changes to them.
 */
#include "ui/framework/UnitCvtUtil.h"

#include "engine/core/Transform.h"
#include "engine/gui/Stage.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

// The screen's density is always positive (Screen refuses anything else).
int UnitCvtUtil::Pix2DP(float pix) {
    return static_cast<int>(pix * STANDARD_DPI / engine::Screen::dpi());
}

Vector2 UnitCvtUtil::Size2DP(Vector2 sizeInPix) {
    const float k = STANDARD_DPI / engine::Screen::dpi();
    // Adding 0.5 before truncating rounds a positive size: at 320 dpi, 101 pixels make 50.5 and
    // give 51, where Pix2DP gives 50.
    return {std::trunc(sizeInPix.x * k + 0.5f), std::trunc(sizeInPix.y * k + 0.5f)};
}

Vector2 UnitCvtUtil::UISize2ActualPix(Vector2 sizeUI) {
    return sizeUI * engine::gui::Stage::inst().contentScaleFactor();
}

Vector2 UnitCvtUtil::WorldPos2UIGlobal(Vector3 pos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const Vector3 screen = cam->WorldToScreenPoint(pos);
    return ScreenPos2Native({screen.x, screen.y});
}

Vector2 UnitCvtUtil::ScreenPos2Native(Vector2 pos) {
    return {pos.x, static_cast<float>(engine::Screen::height()) - pos.y};
}

Vector3 UnitCvtUtil::CamRelativeDirection(float horizontal, float vertical, const engine::Camera* cam) {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return Vector3::zero();
    Vector3 f = cam->transform()->forward(), r = cam->transform()->right();
    // Flattening both axes before mixing them keeps the camera's pitch from tilting the direction
    // out of the ground plane; the length is normalised only afterwards.
    f.y = 0;
    r.y = 0;
    const Vector3 d = f * vertical + r * horizontal;
    const float length = d.magnitude();
    return length > 1e-5f ? d / length : Vector3::zero();
}

}  // namespace ui
