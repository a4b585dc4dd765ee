#pragma once
// Turns UTF-8 text into positioned glyphs with HarfBuzz. Each character takes the first face of the
// chain that has it (marks and joiners stay with the face before them); a character no face has is
// reported to MissingGlyphs. Runs of one face and one bidi level are shaped together, with the
// surrounding text as context; odd levels shape right to left, so a run's glyphs come in visual order.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/FontChain.h"

namespace engine::text {

struct ShapedGlyph {
    FaceChoice face;
    uint32_t glyph = 0;
    float advance = 0;               // in units of the size asked for
    float offsetX = 0, offsetY = 0;  // offsetY: down
    uint32_t cluster = 0;            // byte offset of the character in the text
    uint8_t level = 0;               // bidi embedding level of the run
    uint32_t run = 0;                // byte offset where the glyph's shaping run starts
};

class TextShaper {
public:
    // Shapes text[begin, end) at `size`, appending the glyphs to `out`. `levels` holds the bidi level of
    // each byte of `text`; empty: all left to right. An empty chain gives no glyphs.
    static void Shape(std::string_view text, size_t begin, size_t end, const FontChain& chain, float size,
                      std::span<const uint8_t> levels, std::vector<ShapedGlyph>& out);
    // The chain index of the face that draws `cp`, given the face of the character before it (-1: none).
    static int FaceFor(char32_t cp, int previous, const FontChain& chain);
};

}  // namespace engine::text
