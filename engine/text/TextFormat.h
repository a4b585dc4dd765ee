#pragma once
// How a run of text looks. Sizes are in the units the text is laid out in (UI units).
#include <string>

#include "engine/core/Math.h"

namespace engine::text {

struct TextFormat {
    std::string font;  // a font name of the catalog; empty: the default sans
    float size = 24;
    Color color = Color::black();
    bool bold = false, italic = false, underline = false;
    float outline = 0;  // stroke width around the glyphs; 0: none
    Color outlineColor = Color::black();
    float letterSpacing = 0;  // added after every character
    float lineSpacing = 3;    // added between lines
};

}  // namespace engine::text
