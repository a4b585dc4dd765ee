/*
 * Opens one face in both FreeType and HarfBuzz under the same index, so that a glyph number means
 * the same glyph in each. Load is the only way to make a face; if it fails halfway, the destructor
 * releases just the parts that exist. Rasterise changes the FreeType face's current size and glyph
 * slot on every call, even though it is const, and leaves its result in the caller's bitmap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cstdlib>

namespace engine::text {
namespace {

// The face of `file` within its collection: by family name when one is given.
long FaceIndex(FT_Library lib, const FontFile& file) {
    if (file.family.empty()) return 0;
    FT_Face probe = nullptr;
    // Index -1 opens the file only to learn how many faces it holds.
    if (FT_New_Face(lib, file.path.c_str(), -1, &probe) != 0) return -1;
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, file.path.c_str(), i, &f) != 0) continue;
        // Compared before the face is released, because the name belongs to it. The match is
        // exact, and a face may have no name.
        const bool match = f->family_name && file.family == f->family_name;
        FT_Done_Face(f);
        if (match) return i;
    }
    return -1;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(FT_LibraryRec_* library, const FontFile& file, std::string* error) {
    const long index = FaceIndex(library, file);
    if (index < 0) {
        if (error) *error = file.path.string() + ": no face of family \"" + file.family + "\"";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<FontFace> face(new FontFace());
    face->library_ = library;
    if (FT_New_Face(library, file.path.c_str(), index, &face->ft_) != 0) {
        face->ft_ = nullptr;
        if (error) *error = file.path.string() + ": not a font FreeType can read";
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
    if (!blob) {
        if (error) *error = file.path.string() + ": cannot be read";
        return nullptr;
    }
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so ours are
    // dropped at once and destroying hb_ frees them all.
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
    hb_blob_destroy(blob);
    face->upem_ = static_cast<int>(hb_face_get_upem(hbFace));
    face->hb_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_font_set_scale(face->hb_, face->upem_, face->upem_);
    hb_font_extents_t ext{};
    // HarfBuzz's descender is negative below the baseline: -200 at 1000 units becomes 0.2. Without
    // extents the defaults stay.
    if (hb_font_get_h_extents(face->hb_, &ext)) {
        face->ascender_ = static_cast<float>(ext.ascender) / static_cast<float>(face->upem_);
        face->descender_ = static_cast<float>(-ext.descender) / static_cast<float>(face->upem_);
    }
    face->description_ =
        file.path.filename().string() + (file.family.empty() ? "" : " (" + file.family + ")");
    return face;
}

FontFace::~FontFace() {
    if (hb_) hb_font_destroy(hb_);
    if (ft_) FT_Done_Face(ft_);
}

bool FontFace::HasGlyph(char32_t cp) const {
    hb_codepoint_t g = 0;
    // Glyph 0 is the font's "missing" box, so it does not count.
    return hb_font_get_nominal_glyph(hb_, cp, &g) && g != 0;
}

bool FontFace::Rasterise(uint32_t glyph, int pixelSize, bool embolden, bool oblique, float outlinePx,
                         GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (FT_Set_Pixel_Sizes(ft_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Embedded bitmaps are left out, since emboldening, slanting and stroking need an outline.
    if (FT_Load_Glyph(ft_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = ft_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    // The strength is in 1/64 pixels, a 24th of the size: at 48 pixels it is 128, or two pixels.
    if (embolden) FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 24);
    if (oblique) {
        // About 12 degrees of slant, as FreeType's own synthetic oblique.
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    FT_Glyph g = nullptr;
    // Copies the slot's outline, so the weight and slant must be applied before this.
    if (FT_Get_Glyph(slot, &g) != 0) return false;
    if (outlinePx > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library_, &stroker);
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlinePx * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, the glyph grown by outlinePx on each side, and frees the
        // unstroked glyph.
        FT_Glyph_StrokeBorder(&g, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    // Success replaces the glyph with its bitmap; on failure the old one is still ours to release.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(g);
        return false;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& bm = bg->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = bg->left;
    out.top = bg->top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    const int pitch = std::abs(bm.pitch);
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch means rows stored bottom up: of three rows, output row 0 is read from
        // stored row 2.
        const int row = bm.pitch >= 0 ? y : out.height - 1 - y;
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<size_t>(y) * out.width + x] = bm.buffer[row * pitch + x];
    }
    FT_Done_Glyph(g);
    return true;
}

}  // namespace engine::text
