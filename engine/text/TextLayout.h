#pragma once
// Lays a paragraph of spans out into lines: word wrap at spaces and between CJK characters (keeping
// closing punctuation with the character before it), forced breaks, alignment and measuring. Positions
// are in the spans' own units, origin at the top left of the text block, y down.
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontChain.h"
#include "engine/text/TextSpan.h"

namespace engine::text {

enum class TextAlign { Left, Center, Right };

struct LayoutOptions {
    float maxWidth = 0;  // with wordWrap, lines break before passing it; also the width lines align in
    bool wordWrap = false;
    bool singleLine = false;  // line breaks become spaces
    TextAlign align = TextAlign::Left;
    TextFormat base;  // metrics of empty lines
};

struct PlacedGlyph {
    FaceChoice face;
    uint32_t glyph = 0;
    Vector2 pos;  // pen origin on the baseline
    float size = 0;
    Color color;
    float outline = 0;
    Color outlineColor;
};

struct PlacedBox {
    int tag = 0;
    Rect rect;
};

struct PlacedRule {
    Rect rect;
    Color color;
};

struct LineInfo {
    float top = 0, height = 0, baseline = 0, width = 0;
};

class TextLayout {
public:
    static TextLayout Build(const std::vector<TextSpan>& spans, const LayoutOptions& options);
    // The same into `out`, reusing its storage: a text no longer than the ones before allocates nothing.
    static void Build(const std::vector<TextSpan>& spans, const LayoutOptions& options, TextLayout& out);

    // The widest line without its trailing spaces, and the height from the first line's top to the
    // last line's bottom.
    float width() const { return width_; }
    float height() const { return height_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<PlacedBox>& boxes() const { return boxes_; }
    const std::vector<PlacedRule>& rules() const { return rules_; }
    const std::vector<LineInfo>& lines() const { return lines_; }

private:
    friend class LayoutBuilder;
    float width_ = 0, height_ = 0;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<PlacedBox> boxes_;
    std::vector<PlacedRule> rules_;
    std::vector<LineInfo> lines_;
};

}  // namespace engine::text
