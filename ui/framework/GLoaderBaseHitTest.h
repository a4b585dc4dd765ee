#pragma once
// Pixel-exact hits on an image loader: a point hits only where the shown image is not fully
// transparent black, so irregular buttons take touches on their drawn shape alone.
#include "engine/core/Math.h"

namespace engine::gui {
class GLoader;
}

namespace ui {

class GLoaderBaseHitTest {
public:
    // `posGlobal` in window pixels. False for a missing, hidden or empty loader and outside its bounds.
    static bool HitTest(const engine::gui::GLoader* loader, engine::Vector2 posGlobal);
};

}  // namespace ui
