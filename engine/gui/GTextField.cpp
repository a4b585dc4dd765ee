/*
 * Lays out and draws a block of text. The setters here store their value and call UpdateLayout,
 * which resolves the options, has BuildSpans turn the text into spans, builds layout_ from them
 * and then fits the field to the text or the text to the field, depending on autoSize_.
 * DrawContent only places the finished layout_ by means of shrink_ and TextOrigin, so a change to
 * the layout's input must go through UpdateLayout first.
 */
#include "engine/gui/GTextField.h"

#include <algorithm>

#include "engine/gui/HtmlParser.h"
#include "engine/gui/UBBParser.h"
#include "engine/gui/UIConfig.h"
#include "engine/text/TextEmitter.h"

namespace engine::gui {

GTextField::GTextField() {
    // Inside a constructor the virtual BuildSpans call reaches this class's version, so a subclass
    // with its own has to trigger a layout again.
    UpdateLayout();
}

void GTextField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLayout();
}

void GTextField::SetTextFormat(const text::TextFormat& format) {
    format_ = format;
    UpdateLayout();
}

void GTextField::SetColor(Color c) {
    format_.color = c;
    UpdateLayout();
}

void GTextField::SetAlign(AlignType a) {
    align_ = a;
    UpdateLayout();
}

void GTextField::SetAutoSize(AutoSizeType a) {
    autoSize_ = a;
    UpdateLayout();
}

void GTextField::SetSingleLine(bool on) {
    singleLine_ = on;
    UpdateLayout();
}

void GTextField::SetUBBEnabled(bool on) {
    ubb_ = on;
    UpdateLayout();
}

void GTextField::BuildSpans(const text::TextFormat& format, std::vector<text::TextSpan>& spans) {
    if (!ubb_) {
        // The one span may be left over from the last layout with another kind, box size or tag,
        // hence the explicit resets.
        spans.resize(1);
        text::TextSpan& s = spans[0];
        s.kind = text::TextSpan::Kind::Text;
        s.text = text_;
        s.format = format;
        s.boxSize = {};
        s.tag = 0;
        return;
    }
    RichText rich = HtmlParser::Parse(UBBParser::inst().Parse(text_), format);
    // Plain fields show no images.
    std::erase_if(rich.spans, [](const text::TextSpan& s) { return s.kind == text::TextSpan::Kind::Box; });
    spans = std::move(rich.spans);
}

void GTextField::HandleSizeChanged() {
    // With Both the size follows the text, so a new size does not affect the layout. updating_
    // keeps out size changes made during UpdateLayout.
    if (!updating_ && autoSize_ != AutoSizeType::Both) UpdateLayout();
}

void GTextField::UpdateLayout() {
    if (updating_) return;
    updating_ = true;
    text::LayoutOptions& o = options_;
    o.base = format_;
    // Resolved in the copy only: format_ keeps its empty font, and the next layout picks up a
    // changed default.
    if (o.base.font.empty()) o.base.font = UIConfig::inst().defaultFont;
    const text::TextFormat& f = o.base;
    o.singleLine = singleLine_;
    o.align = align_ == AlignType::Left     ? text::TextAlign::Left
              : align_ == AlignType::Center ? text::TextAlign::Center
                                            : text::TextAlign::Right;
    const float inner = std::max(0.0f, width() - 2 * kGutter);
    const bool fixedWidth = autoSize_ != AutoSizeType::Both;
    o.wordWrap = fixedWidth && autoSize_ != AutoSizeType::Shrink && !singleLine_;
    o.maxWidth = fixedWidth ? inner : 0;
    BuildSpans(f, spans_);
    text::TextLayout::Build(spans_, o, layout_);
    shrink_ = 1;
    switch (autoSize_) {
        case AutoSizeType::Both:
            SetSize(layout_.width() + 2 * kGutter, layout_.height() + 2 * kGutter);
            break;
        case AutoSizeType::Height:
            SetHeight(layout_.height() + 2 * kGutter);
            break;
        case AutoSizeType::Shrink: {
            const float innerH = std::max(0.0f, height() - 2 * kGutter);
            // With an inner area of 100 by 20, a layout of 200 by 50 first gets 0.5 for its width.
            // At that scale it is still 25 high, so the height decides: 20 / 50 = 0.4. A text that
            // fits keeps 1.
            if (layout_.width() > inner && layout_.width() > 0) shrink_ = inner / layout_.width();
            if (layout_.height() * shrink_ > innerH && layout_.height() > 0)
                shrink_ = innerH / layout_.height();
            break;
        }
        case AutoSizeType::None:
            break;
    }
    updating_ = false;
}

Vector2 GTextField::TextOrigin() const {
    // Negative when the text is taller than the field; the clamp below then starts it at the top
    // gutter whatever valign_ says.
    const float free = height() - 2 * kGutter - textHeight();
    const float k = valign_ == VertAlignType::Top ? 0 : valign_ == VertAlignType::Middle ? 0.5f : 1;
    // A shrunk text stays aligned within the full width it was laid out in.
    const float dx = align_ == AlignType::Left
                         ? 0
                         : (width() - 2 * kGutter) * (1 - shrink_) * (align_ == AlignType::Center ? 0.5f : 1);
    return {kGutter + dx, kGutter + std::max(0.0f, free) * k};
}

void GTextField::DrawContent(const DrawContext& ctx) {
    if (layout_.glyphs().empty() && layout_.rules().empty()) return;
    text::TextPlacement p;
    p.origin = ctx.transform.Apply(TextOrigin());
    p.axisX = ctx.transform.ApplyVector({shrink_, 0});
    p.axisY = ctx.transform.ApplyVector({0, shrink_});
    p.alpha = ctx.alpha;
    p.grey = ctx.grey;
    p.clip = ctx.clip;
    p.clipRect = ctx.clipRect;
    text::TextEmitter::Emit(layout_, p, *ctx.list);
}

}  // namespace engine::gui
