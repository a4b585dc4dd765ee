/*
 * Counts every noted miss, while the set keeps each codepoint once.
 */
#include "engine/text/MissingGlyphs.h"

namespace engine::text {

void MissingGlyphs::Note(char32_t cp) {
    ++count_;
    codepoints_.insert(cp);
}

void MissingGlyphs::Reset() {
    count_ = 0;
    codepoints_.clear();
}

}  // namespace engine::text
