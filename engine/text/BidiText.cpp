/*
 * Works out how text mixing left-to-right and right-to-left scripts is ordered on screen, using
 * FriBidi. Analyse decodes the UTF-8 into characters, finds an embedding level for each, paragraph
 * by paragraph, and copies the levels back to bytes. VisualPlaces then reorders one range from
 * those stored results. Callers count in bytes and FriBidi in characters; charOf_ links the two.
 */
#include "engine/text/BidiText.h"

#include <fribidi.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "engine/text/Utf8.h"

namespace engine::text {

BidiText::BidiText(std::string_view text) {
    Analyse(text);
}

void BidiText::Analyse(std::string_view text) {
    // The extra entry lets the offset just past the text be looked up as well, giving the
    // character count. For "a" followed by a two-byte Hebrew letter the table ends as 0, 1, 1, 2.
    charOf_.assign(text.size() + 1, 0);
    byteLevels_.assign(text.size(), 0);
    types_.clear();
    levels_.clear();
    directions_.clear();
    // The early returns below leave this false, and VisualPlaces then never touches the emptied
    // per-character lists.
    mixed_ = false;
    // FriBidi counts in ints; a text too long for that stays left to right. So does one without a character
    // from U+0590 up (UTF-8 lead bytes from 0xD6), where right-to-left scripts and bidi controls start.
    if (text.size() > static_cast<size_t>(INT_MAX / 4)) return;
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xD6; }))
        return;
    // Member buffers are reused, so repeated analyses keep their capacity.
    std::vector<FriBidiChar>& chars = chars_;
    std::vector<size_t>& byteOf = byteOf_;
    chars.clear();
    byteOf.clear();
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        chars.push_back(Utf8::Decode(text, i));
        byteOf.push_back(at);
        for (size_t b = at; b < i; ++b) charOf_[b] = chars.size() - 1;
    }
    charOf_[text.size()] = chars.size();
    types_.resize(chars.size());
    levels_.resize(chars.size(), 0);
    directions_.resize(chars.size(), FRIBIDI_PAR_LTR);
    std::vector<FriBidiBracketType>& brackets = brackets_;
    brackets.assign(chars.size(), 0);
    size_t start = 0;
    // Each paragraph gets its own direction. The separators themselves are skipped and keep level
    // 0 and left-to-right.
    while (start < chars.size()) {
        size_t end = start;
        while (end < chars.size() && chars[end] != U'\n' && chars[end] != 0x2029) ++end;
        const auto len = static_cast<FriBidiStrIndex>(end - start);
        if (len > 0) {
            FriBidiCharType* types = types_.data() + start;
            fribidi_get_bidi_types(chars.data() + start, len, types);
            fribidi_get_bracket_types(chars.data() + start, len, types, brackets.data() + start);
            // A neutral start lets FriBidi take the direction from the paragraph's first strong
            // character.
            FriBidiParType dir = FRIBIDI_PAR_ON;
            FriBidiLevel* levels = levels_.data() + start;
            // Zero means failure; the paragraph then falls back to plain left to right.
            if (fribidi_get_par_embedding_levels_ex(types, brackets.data() + start, len, &dir, levels) == 0) {
                std::fill(levels, levels + len, 0);
                dir = FRIBIDI_PAR_LTR;
            }
            std::fill(directions_.begin() + static_cast<long>(start),
                      directions_.begin() + static_cast<long>(end), dir);
        }
        start = end + 1;
    }
    for (size_t c = 0; c < chars.size(); ++c) {
        const auto level = static_cast<uint8_t>(levels_[c]);
        // Odd levels run right to left, so a single one is enough to require reordering.
        mixed_ = mixed_ || (level & 1) != 0;
        const size_t next = c + 1 < chars.size() ? byteOf[c + 1] : text.size();
        for (size_t b = byteOf[c]; b < next; ++b) byteLevels_[b] = level;
    }
}

// Gives each byte of the range its place in visual order, counted from the range's start. Unmixed
// text gets plain byte offsets; in mixed text the bytes of one character share that character's
// place.
std::vector<int> BidiText::VisualPlaces(size_t begin, size_t end) const {
    end = std::min(end, charOf_.size() - 1);
    begin = std::min(begin, end);
    std::vector<int> places(end > begin ? end - begin : 0, 0);
    if (!mixed_) {
        std::iota(places.begin(), places.end(), 0);
        return places;
    }
    const size_t first = charOf_[begin], last = charOf_[end];
    const auto len = static_cast<FriBidiStrIndex>(last - first);
    // Copied because fribidi_reorder_line may change the levels it is given, and the stored ones
    // must serve later calls.
    std::vector<FriBidiLevel> levels(levels_.begin() + static_cast<long>(first),
                                     levels_.begin() + static_cast<long>(last));
    std::vector<FriBidiStrIndex> map(static_cast<size_t>(len));
    std::iota(map.begin(), map.end(), 0);
    // The first character's direction applies to the whole range, so a range should stay within
    // one paragraph. The length check comes first to avoid indexing on an empty range.
    if (len > 0 && fribidi_reorder_line(0, types_.data() + first, len, 0, directions_[first], levels.data(),
                                        nullptr, map.data()) == 0)
        std::iota(map.begin(), map.end(), 0);
    std::vector<int> charPlace(static_cast<size_t>(len));
    // The map lists the logical character at each visual place; this inverts it. A Hebrew letter
    // followed by "12" shows as "12" and then the letter: map 1, 2, 0 becomes places 2, 0, 1.
    for (size_t v = 0; v < map.size(); ++v) charPlace[static_cast<size_t>(map[v])] = static_cast<int>(v);
    for (size_t b = begin; b < end; ++b) places[b - begin] = charPlace[charOf_[b] - first];
    return places;
}

}  // namespace engine::text
