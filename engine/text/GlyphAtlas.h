#pragma once
// Glyph coverage packed into textures on demand: RGB white, coverage in A, so that the renderer tints
// them with the vertex colour. A glyph is rasterised the first time it is drawn at a pixel size and
// stays; pages are added when one is full. Works without GL: the pages are plain textures.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/FontChain.h"

namespace engine::text {

struct GlyphKey {
    FaceChoice face;
    uint32_t glyph = 0;
    int pixelSize = 0;
    int outline64 = 0;  // stroke width in 1/64 pixels; 0: the glyph itself
    bool operator==(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    const Texture* page = nullptr;  // none: nothing to draw (a space, or a glyph that failed)
    Rect uv;
    float left = 0, top = 0, width = 0, height = 0;  // pixels from the pen origin (top: up)
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    static GlyphAtlas& inst();
    const AtlasGlyph& Get(const GlyphKey& key);
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    struct KeyHash {
        size_t operator()(const GlyphKey& k) const;
    };
    GlyphAtlas();
    bool Place(int w, int h, Page*& page, int& x, int& y);
    bool PlaceOn(Page& page, int w, int h, int& x, int& y);
    Page& NewPage();

    std::vector<Page> pages_;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace engine::text
