/*
 * Draws the texture stretched over the object's rectangle, or nothing while the texture is
 * invalid.
 */
#include "engine/gui/GImage.h"

#include "engine/gui/ImageMesh.h"

namespace engine::gui {

void GImage::DrawContent(const DrawContext& ctx) {
    if (!texture_.valid()) return;
    ImageMesh::Draw(ctx, texture_, Rect(0, 0, width(), height()), color_, fill_, scale9_);
}

}  // namespace engine::gui
