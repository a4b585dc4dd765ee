#include "ui/framework/GLoaderBaseHitTest.h"

#include <cmath>

#include "engine/gui/GLoader.h"

namespace ui {

bool GLoaderBaseHitTest::HitTest(const engine::gui::GLoader* loader, engine::Vector2 posGlobal) {
    if (!loader || !loader->visible() || loader->isDisposed()) return false;
    const engine::gui::NTexture* tex = loader->texture();
    if (!tex) return false;
    const engine::Vector2 p = loader->GlobalToLocal(posGlobal);
    if (!engine::Rect(0, 0, loader->width(), loader->height()).Contains(p)) return false;
    // The point in the image's pixels: the loader may place and stretch the image inside its rectangle.
    const engine::Rect& shown = loader->contentRect();
    if (shown.width <= 0 || shown.height <= 0) return false;
    const engine::Rect& region = tex->region;
    const float u = region.x + (p.x - shown.x) * region.width / shown.width;
    const float v = region.y + (p.y - shown.y) * region.height / shown.height;
    if (!(u >= region.x && u < region.xMax() && v >= region.y && v < region.yMax())) return false;
    const engine::Texture& atlas = *tex->root;
    const int column = static_cast<int>(u), row = static_cast<int>(v);
    // A region reaching past its sheet (a hand-made one) reads nothing rather than out of bounds.
    if (column < 0 || row < 0 || column >= atlas.width() || row >= atlas.height()) return false;
    const uint8_t* px =
        atlas.pixels() +
        (static_cast<size_t>(row) * static_cast<size_t>(atlas.width()) + static_cast<size_t>(column)) * 4;
    // Any channel above zero: the colour's squared length reaches 1e-10 (one step is 1/255).
    return px[0] != 0 || px[1] != 0 || px[2] != 0 || px[3] != 0;
}

}  // namespace ui
