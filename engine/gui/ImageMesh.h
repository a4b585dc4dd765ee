#pragma once
// The quads of an image: stretched, nine-sliced (corners keep their size) or partly filled.
#include <optional>
#include <vector>

#include "engine/gui/DrawContext.h"
#include "engine/gui/ImageFill.h"
#include "engine/gui/NTexture.h"

namespace engine::gui {

class ImageMesh {
public:
    // `scale9`: the stretchable middle of the texture's region, in its pixels (ignored while filling).
    static void Draw(const DrawContext& context, const NTexture& texture, Rect rect, Color color,
                     const ImageFill& fill, const std::optional<Rect>& scale9 = std::nullopt);
    // The visible part of a fill as a fan (around its first point) in fractions of the rectangle
    // (0..1, y down); empty when nothing shows, none of it when the fill is None.
    static std::vector<Vector2> FillPolygon(const ImageFill& fill);
};

}  // namespace engine::gui
