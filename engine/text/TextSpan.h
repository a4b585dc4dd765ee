#pragma once
// One piece of a paragraph: text in one format, an inline box (an image) standing on the baseline, or a
// forced line break.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextFormat.h"

namespace engine::text {

struct TextSpan {
    enum class Kind { Text, Box, LineBreak };
    Kind kind = Kind::Text;
    std::string text;   // Text: UTF-8; "\n" also breaks the line
    TextFormat format;  // Text; the format of the line a box or break stands in
    Vector2 boxSize;    // Box
    int tag = 0;        // Box: the caller's own id, handed back with the box's place
};

}  // namespace engine::text
