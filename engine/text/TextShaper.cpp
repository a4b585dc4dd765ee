#include "engine/text/TextShaper.h"

#include <hb.h>

#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

bool StaysWithPrevious(char32_t cp) {
    if (cp == 0x200D || cp == 0x200C || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    const hb_unicode_general_category_t cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

void ShapeRun(std::string_view text, size_t begin, size_t end, const FaceChoice& face, float size,
              std::vector<ShapedGlyph>& out) {
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(face.face->hbFont(), buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    const float k = size / static_cast<float>(face.face->unitsPerEm());
    for (unsigned i = 0; i < n; ++i)
        out.push_back({face, info[i].codepoint, pos[i].x_advance * k, pos[i].x_offset * k, -pos[i].y_offset * k,
                       info[i].cluster});
    hb_buffer_destroy(buf);
}

}  // namespace

int TextShaper::FaceFor(char32_t cp, int previous, const FontChain& chain) {
    if (previous >= 0 && StaysWithPrevious(cp)) return previous;
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i].face->HasGlyph(cp)) return static_cast<int>(i);
    // Nobody has it: the first face draws its "missing" box.
    return 0;
}

std::vector<ShapedGlyph> TextShaper::Shape(std::string_view text, size_t begin, size_t end, const FontChain& chain,
                                           float size) {
    std::vector<ShapedGlyph> out;
    if (chain.empty() || begin >= end) return out;
    size_t runStart = begin, i = begin;
    int runFace = -1;
    while (i < end) {
        const size_t at = i;
        const int f = FaceFor(Utf8::Decode(text, i), runFace, chain);
        if (runFace >= 0 && f != runFace) {
            ShapeRun(text, runStart, at, chain[static_cast<size_t>(runFace)], size, out);
            runStart = at;
        }
        runFace = f;
    }
    ShapeRun(text, runStart, end, chain[static_cast<size_t>(runFace)], size, out);
    return out;
}

}  // namespace engine::text
