#pragma once
// One face of a font file: HarfBuzz shapes with it at its design units (so that layout scales linearly
// with the size), FreeType rasterises its glyphs at pixel sizes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontFile.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine::text {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // pen origin to the bitmap's top-left, in pixels (top: up)
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    // Null (and *error says why) when the file cannot be read or holds no such face.
    static std::unique_ptr<FontFace> Load(FT_LibraryRec_* library, const FontFile& file, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t cp) const;
    hb_font_t* hbFont() const { return hb_; }
    int unitsPerEm() const { return upem_; }
    // Vertical metrics as fractions of the size; descender positive downwards.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    const std::string& description() const { return description_; }

    // Coverage of a glyph at a pixel size; `outlinePx` > 0 gives the stroked border instead.
    // False for a glyph that cannot be drawn (an empty bitmap, as for a space, is true).
    bool Rasterise(uint32_t glyph, int pixelSize, bool embolden, bool oblique, float outlinePx,
                   GlyphBitmap& out) const;

private:
    FontFace() = default;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* ft_ = nullptr;
    hb_font_t* hb_ = nullptr;
    int upem_ = 1000;
    float ascender_ = 0.8f, descender_ = 0.2f;
    std::string description_;
};

}  // namespace engine::text
