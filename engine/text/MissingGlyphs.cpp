#include "engine/text/MissingGlyphs.h"

#include "engine/core/ProcessState.h"

namespace engine::text {

void MissingGlyphs::Note(char32_t cp) {
    ++count_;
    codepoints_.insert(cp);
}

void MissingGlyphs::Reset() {
    count_ = 0;
    codepoints_.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&MissingGlyphs::Reset);
}  // namespace

}  // namespace engine::text
