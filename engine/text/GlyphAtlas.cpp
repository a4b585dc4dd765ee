/*
 * Rasterises glyphs on demand and packs them into shared texture pages, remembering where each one
 * landed. On a miss Get draws the glyph, has Place find a rectangle and copies the coverage there.
 * Pages are divided into shelves filled from left to right, and no space is given back until a
 * process reset. Entries point at textures that the pages own, so the two are cleared together.
 */
#include "engine/text/GlyphAtlas.h"

#include <functional>

#include "engine/core/ProcessState.h"
#include "engine/text/FontFace.h"

namespace engine::text {
namespace {

constexpr int kPadding = 1;  // empty pixels around each glyph, so that filtering never bleeds

}  // namespace

GlyphAtlas& GlyphAtlas::inst() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    // A process reset empties it, as the fonts that filled it may be others in the next run.
    ProcessState::inst().OnReset({}, [this] {
        glyphs_.clear();
        pages_.clear();
    });
}

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& k) const {
    size_t h = std::hash<const void*>()(k.face.face);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(k.glyph);
    mix(static_cast<size_t>(k.pixelSize));
    mix(static_cast<size_t>(k.outline64));
    // Both flags share one value: embolden counts 2, oblique 1.
    mix(static_cast<size_t>(k.face.embolden) << 1 | static_cast<size_t>(k.face.oblique));
    return h;
}

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    Page p;
    p.texture = std::make_shared<Texture>(kPageSize, kPageSize);
    uint8_t* px = p.texture->pixels();
    // White everywhere, so filtering at a glyph's edge blends coverage but not colour.
    for (int i = 0; i < kPageSize * kPageSize; ++i) px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    // Adding a page may move the others, so a Page pointer holds only until the next one; the
    // textures stay where they are.
    pages_.push_back(std::move(p));
    return pages_.back();
}

bool GlyphAtlas::PlaceOn(Page& page, int w, int h, int& x, int& y) {
    // The lowest shelf the glyph fits without wasting more than half its height.
    for (Shelf& s : page.shelves) {
        // A glyph 20 high goes on shelves 20 to 40 high; one of 41 is refused.
        if (h <= s.height && h * 2 >= s.height && s.x + w <= kPageSize) {
            x = s.x, y = s.y;
            s.x += w;
            return true;
        }
    }
    if (page.nextY + h > kPageSize || w > kPageSize) return false;
    // The shelf takes the height of the glyph that opens it, and its next free x is that glyph's
    // width.
    page.shelves.push_back({page.nextY, h, w});
    x = 0, y = page.nextY;
    page.nextY += h;
    return true;
}

bool GlyphAtlas::Place(int w, int h, Page*& page, int& x, int& y) {
    // Refused before a page is added, so a new page always has room for what is placed next.
    if (w > kPageSize || h > kPageSize) return false;
    for (Page& p : pages_) {
        if (PlaceOn(p, w, h, x, y)) {
            page = &p;
            return true;
        }
    }
    page = &NewPage();
    return PlaceOn(*page, w, h, x, y);
}

const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    AtlasGlyph g;
    GlyphBitmap bm;
    if (key.face.face &&
        key.face.face->Rasterise(key.glyph, key.pixelSize, key.face.embolden, key.face.oblique,
                                 static_cast<float>(key.outline64) / 64.0f, bm) &&
        bm.width > 0 && bm.height > 0) {
        Page* page = nullptr;
        int x = 0, y = 0;
        // A 10 by 12 glyph takes 12 by 14 and starts one pixel in.
        if (Place(bm.width + 2 * kPadding, bm.height + 2 * kPadding, page, x, y)) {
            x += kPadding, y += kPadding;
            uint8_t* px = page->texture->pixels();
            for (int r = 0; r < bm.height; ++r)
                for (int c = 0; c < bm.width; ++c)
                    px[(static_cast<size_t>(y + r) * kPageSize + x + c) * 4 + 3] =
                        bm.coverage[static_cast<size_t>(r) * bm.width + c];
            page->texture->MarkDirty();
            constexpr float inv = 1.0f / kPageSize;
            g.page = page->texture.get();
            g.uv = Rect(static_cast<float>(x) * inv, static_cast<float>(y) * inv,
                        static_cast<float>(bm.width) * inv, static_cast<float>(bm.height) * inv);
            g.left = static_cast<float>(bm.left);
            g.top = static_cast<float>(bm.top);
            g.width = static_cast<float>(bm.width);
            g.height = static_cast<float>(bm.height);
        }
    }
    // Spaces and failures are stored too, without a page, so they are not rasterised again. The
    // reference survives later additions, until a reset.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::text
