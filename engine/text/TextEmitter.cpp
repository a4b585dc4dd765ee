/*
 * Appends a finished layout to the draw list as quads, keeping positions in the block's units
 * until the corners are mapped to window pixels. One pixel scale, taken from the placement, holds
 * for the whole block and decides the bitmap size a glyph is fetched at. Outlines, glyphs and
 * rules go in that order because later quads cover earlier ones.
 */
#include "engine/text/TextEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine::text {
namespace {

constexpr int kMaxPixelSize = 512;

void Quad(const TextPlacement& at, Rect r, Rect uv, Color c, DrawList2D& list) {
    const Vector2 p[4] = {at.Map({r.x, r.y}), at.Map({r.xMax(), r.y}), at.Map({r.xMax(), r.yMax()}),
                          at.Map({r.x, r.yMax()})};
    const Vector2 t[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    list.AddQuad(p, t, (c * Color(1, 1, 1, at.alpha)).ToRGBA8());
}

void EmitGlyph(const PlacedGlyph& g, bool outline, const TextPlacement& at, float pixelScale,
               DrawList2D& list) {
    const int px = std::clamp(static_cast<int>(std::lround(g.size * pixelScale)), 0, kMaxPixelSize);
    if (px == 0) return;
    // Taken from the rounded size, not from pixelScale, so that the bitmap's measures map back
    // exactly: size 10 at scale 1.26 gives 13 pixels and k = 1.3.
    const float k = static_cast<float>(px) / g.size;  // pixels per unit at the rasterised size
    // In 64ths of a pixel, and at least 1 so that a very thin outline keeps a key apart from the
    // fill, which asks with 0.
    const int outline64 = outline ? std::max(1, static_cast<int>(std::lround(g.outline * k * 64))) : 0;
    const AtlasGlyph& a = GlyphAtlas::inst().Get({g.face, g.glyph, px, outline64});
    if (!a.page) return;
    list.SetState(a.page, true, at.clip, at.clipRect, at.grey);
    const Rect r(g.pos.x + a.left / k, g.pos.y - a.top / k, a.width / k, a.height / k);
    Quad(at, r, a.uv, outline ? g.outlineColor : g.color, list);
}

}  // namespace

void TextEmitter::Emit(const TextLayout& layout, const TextPlacement& placement, DrawList2D& list) {
    const float pixelScale = placement.PixelScale();
    if (pixelScale <= 0) return;
    // All outlines first: a neighbour's outline must not cover a glyph.
    for (const PlacedGlyph& g : layout.glyphs())
        if (g.outline > 0) EmitGlyph(g, true, placement, pixelScale, list);
    for (const PlacedGlyph& g : layout.glyphs()) EmitGlyph(g, false, placement, pixelScale, list);
    if (layout.rules().empty()) return;
    list.SetState(nullptr, false, placement.clip, placement.clipRect, placement.grey);
    for (const PlacedRule& r : layout.rules()) Quad(placement, r.rect, Rect(0, 0, 1, 1), r.color, list);
}

}  // namespace engine::text
