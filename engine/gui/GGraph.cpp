/*
 * Draws a filled rectangle with a border from plain untextured quads. In backdrop mode, Area
 * supplies one widened rectangle to both drawing and hit testing, so what is covered and what
 * takes touches agree.
 */
#include "engine/gui/GGraph.h"

#include <algorithm>

#include "engine/gui/Stage.h"

namespace engine::gui {

Rect GGraph::Area(const Affine2D& toWindow) const {
    Rect own(0, 0, width(), height());
    if (!fillsWindow_) return own;
    // Maps the window's corners into local units. An unscaled 600-wide graph at x 200 in a
    // 1000-wide window gets x from -200 to 800.
    const Affine2D back = toWindow.Inverse();
    const Vector2 a = back.Apply({0, 0}), b = back.Apply(Stage::inst().windowSize());
    const float x0 = std::min({a.x, b.x, own.x}), x1 = std::max({a.x, b.x, own.xMax()});
    const float y0 = std::min({a.y, b.y, own.y}), y1 = std::max({a.y, b.y, own.yMax()});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

GObject* GGraph::HitTest(Vector2 local) {
    if (!fillsWindow_) return GObject::HitTest(local);
    return Area(GlobalTransform()).Contains(local) ? this : nullptr;
}

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
    isRect_ = true;
    lineSize_ = std::max(0.0f, lineSize);
    lineColor_ = lineColor;
    fill_ = fillColor;
    SetSize(w, h);
}

void GGraph::DrawContent(const DrawContext& ctx) {
    if (!isRect_) return;
    // The border is capped at half the shorter side: a 10 by 4 graph with line size 3 uses 2, so
    // the inner size cannot go negative.
    const float w = width(), h = height(), l = std::min({lineSize_, w * 0.5f, h * 0.5f});
    const Rect uv(0, 0, 1, 1);
    ctx.SetState(nullptr);
    if (fill_.a > 0)
        ctx.Quad(fillsWindow_ ? Area(ctx.transform) : Rect(l, l, w - 2 * l, h - 2 * l), uv, fill_);
    if (l > 0 && lineColor_.a > 0) {
        ctx.Quad(Rect(0, 0, w, l), uv, lineColor_);
        ctx.Quad(Rect(0, h - l, w, l), uv, lineColor_);
        // The side strips leave out the corners, which would look darker if a translucent colour
        // were drawn twice.
        ctx.Quad(Rect(0, l, l, h - 2 * l), uv, lineColor_);
        ctx.Quad(Rect(w - l, l, l, h - 2 * l), uv, lineColor_);
    }
}

}  // namespace engine::gui
