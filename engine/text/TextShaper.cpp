/*
 * Cuts a stretch of text into runs of one face and one bidi level, has HarfBuzz shape each and
 * appends the glyphs to the caller's list. Shape walks the characters, asks FaceFor about each in
 * turn, and calls ShapeRun when the face or level changes and once more at the end. Runs are
 * appended in text order, while the glyphs inside a run are in visual order. Clusters stay byte
 * offsets into the whole text, so callers can match glyphs to characters.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <memory>

#include "engine/text/FontFace.h"
#include "engine/text/MissingGlyphs.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Joiners, variation selectors and combining marks have to share a run with the character before
// them, since HarfBuzz can't combine glyphs across two runs.
bool StaysWithPrevious(char32_t cp) {
    if (cp == 0x200D || cp == 0x200C || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    const hb_unicode_general_category_t cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

// The default-ignorable characters (bidi marks, joiners, selectors): HarfBuzz draws them as nothing, so a
// face without them misses nothing.
bool DrawsNothing(char32_t cp) {
    return cp == 0xAD || cp == 0x34F || cp == 0x61C || (cp >= 0x115F && cp <= 0x1160) ||
           (cp >= 0x17B4 && cp <= 0x17B5) || (cp >= 0x180B && cp <= 0x180F) ||
           (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF ||
           cp == 0xFFA0 || (cp >= 0xFFF0 && cp <= 0xFFF8) || (cp >= 0x1BCA0 && cp <= 0x1BCA3) ||
           (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// One buffer per thread for all runs: cleared, it keeps its arrays, so shaping a text no longer than
// those before it allocates nothing.
hb_buffer_t* ClearedBuffer() {
    thread_local std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                             hb_buffer_destroy);
    // Also drops the direction and script of the run before, which would otherwise carry over. The
    // buffer is shared, so a result must be read before the next call on this thread.
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

void ShapeRun(std::string_view text, size_t begin, size_t end, const FaceChoice& face, float size,
              uint8_t level, bool leveled, std::vector<ShapedGlyph>& out) {
    hb_buffer_t* buf = ClearedBuffer();
    // Passes the whole text with the run as a window: the rest serves as context for joining, and
    // clusters count from the start of the text.
    hb_buffer_add_utf8(buf, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    // Must precede the guess, which fills in only what is still unset. Without levels the
    // direction is guessed from the script.
    if (leveled) hb_buffer_set_direction(buf, (level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buf);
    hb_shape(face.face->hbFont(), buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    // From font units to the asked size: with 1000 units per em and size 24, an advance of 500
    // becomes 12. The y offset is negated below because HarfBuzz counts upwards.
    const float k = size / static_cast<float>(face.face->unitsPerEm());
    for (unsigned i = 0; i < n; ++i)
        out.push_back({face, info[i].codepoint, static_cast<float>(pos[i].x_advance) * k,
                       static_cast<float>(pos[i].x_offset) * k, static_cast<float>(-pos[i].y_offset) * k,
                       info[i].cluster, level, static_cast<uint32_t>(begin)});
}

}  // namespace

int TextShaper::FaceFor(char32_t cp, int previous, const FontChain& chain) {
    // With no face before it, a mark or joiner is looked up in the chain like other characters.
    if (previous >= 0 && (StaysWithPrevious(cp) || DrawsNothing(cp))) return previous;
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i].face->HasGlyph(cp)) return static_cast<int>(i);
    // Nobody has it: the first face draws its "missing" box.
    if (!DrawsNothing(cp)) MissingGlyphs::Note(cp);
    return 0;
}

void TextShaper::Shape(std::string_view text, size_t begin, size_t end, const FontChain& chain, float size,
                       std::span<const uint8_t> levels, std::vector<ShapedGlyph>& out) {
    // Past this test at least one character is decoded, so runFace is a valid index at the final
    // ShapeRun.
    if (chain.empty() || begin >= end) return;
    const bool leveled = levels.size() >= end;
    auto levelAt = [&](size_t i) { return leveled ? levels[i] : uint8_t{0}; };
    size_t runStart = begin, i = begin;
    int runFace = -1;
    while (i < end) {
        const size_t at = i;
        const int f = FaceFor(Utf8::Decode(text, i), runFace, chain);
        // Closes the run before the character at `at`, which then opens the next. The first
        // character has no run to close, as runFace is still -1.
        if (runFace >= 0 && (f != runFace || levelAt(at) != levelAt(runStart))) {
            ShapeRun(text, runStart, at, chain[static_cast<size_t>(runFace)], size, levelAt(runStart),
                     leveled, out);
            runStart = at;
        }
        runFace = f;
    }
    ShapeRun(text, runStart, end, chain[static_cast<size_t>(runFace)], size, levelAt(runStart), leveled, out);
}

}  // namespace engine::text
