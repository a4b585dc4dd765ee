/*
 * Holds one built layout per slot and compares text and colour with the last request to decide
 * whether to rebuild.
 */
#include "main/dev/TextLineCache.h"

namespace wreckcrew {

TextLineCache::TextLineCache(engine::text::TextFormat format) : spans_(1) {
    options_.singleLine = true;
    options_.base = format;
    spans_[0].format = std::move(format);
}

const engine::text::TextLayout& TextLineCache::Line(size_t slot, std::string_view text, engine::Color color) {
    // Growing can move the slots, so a layout reference taken earlier may not survive a call with
    // a higher slot.
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    Slot& s = slots_[slot];
    if (s.built && s.text == text && s.color == color) return s.layout;
    s.text.assign(text);
    s.color = color;
    s.built = true;
    spans_[0].text.assign(text);
    spans_[0].format.color = color;
    s.layout = engine::text::TextLayout::Build(spans_, options_);
    return s.layout;
}

}  // namespace wreckcrew
