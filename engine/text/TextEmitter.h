#pragma once
// Turns a laid-out text into quads of a DrawList2D: glyphs from the glyph atlas (coverage textures,
// alphaTexture on), outlines behind the glyphs, underlines as plain quads. Glyphs are rasterised at the
// size they are drawn in pixels, so a scaled-up UI stays sharp.
#include "engine/render/DrawList2D.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPlacement.h"

namespace engine::text {

class TextEmitter {
public:
    static void Emit(const TextLayout& layout, const TextPlacement& placement, DrawList2D& list);
};

}  // namespace engine::text
