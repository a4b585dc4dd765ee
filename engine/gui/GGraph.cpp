/*
 * Draws a filled rectangle with its border laid inside the object's size.
 */
#include "engine/gui/GGraph.h"

#include <algorithm>

namespace engine::gui {

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
    isRect_ = true;
    lineSize_ = std::max(0.0f, lineSize);
    lineColor_ = lineColor;
    fill_ = fillColor;
    SetSize(w, h);
}

void GGraph::DrawContent(const DrawContext& ctx) {
    if (!isRect_) return;
    // A border thicker than half the shorter side is cut to that half, which leaves no room for
    // the fill.
    const float w = width(), h = height(), l = std::min({lineSize_, w * 0.5f, h * 0.5f});
    const Rect uv(0, 0, 1, 1);
    ctx.SetState(nullptr);
    if (fill_.a > 0) ctx.Quad(Rect(l, l, w - 2 * l, h - 2 * l), uv, fill_);
    if (l > 0 && lineColor_.a > 0) {
        ctx.Quad(Rect(0, 0, w, l), uv, lineColor_);
        ctx.Quad(Rect(0, h - l, w, l), uv, lineColor_);
        // The side strips leave out the corners, so a translucent border is not blended twice
        // there.
        ctx.Quad(Rect(0, l, l, h - 2 * l), uv, lineColor_);
        ctx.Quad(Rect(w - l, l, l, h - 2 * l), uv, lineColor_);
    }
}

}  // namespace engine::gui
