/*
 * Draws the image's texture as a mesh over its whole size, or nothing while the texture is not
 * valid.
 */
#include "engine/ui/GImage.h"

#include "engine/ui/ImageMesh.h"

namespace engine::ui {

void GImage::DrawContent(const DrawContext& ctx) {
    if (!texture_.valid()) return;
    ImageMesh::Draw(ctx, texture_, Rect(0, 0, width(), height()), color_, fill_, scale9_);
}

}  // namespace engine::ui
