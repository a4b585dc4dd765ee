#pragma once
// Laid-out single lines of text kept in numbered slots: a slot is laid out again only when its text or
// colour changes, so that an unchanging panel costs no layout (and no allocation) per frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace wreckcrew {

class TextLineCache {
public:
    explicit TextLineCache(engine::text::TextFormat format);

    // The layout of slot `slot`, now showing `text` in `color`.
    const engine::text::TextLayout& Line(size_t slot, std::string_view text, engine::Color color);
    // What slot `slot` last showed; the slot must have been filled with Line.
    const engine::text::TextLayout& At(size_t slot) const { return slots_.at(slot).layout; }

private:
    struct Slot {
        std::string text;
        engine::Color color;
        bool built = false;
        engine::text::TextLayout layout;
    };
    std::vector<Slot> slots_;
    std::vector<engine::text::TextSpan> spans_;  // the one span handed to the layout, reused
    engine::text::LayoutOptions options_;
};

}  // namespace wreckcrew
