#pragma once
// A block of text in one format (or, with bracket markup on, in the formats its markup gives), laid out
// whenever the text, format or width changes: wrapped to the field's width unless it sizes itself to
// the text, aligned, measured, and drawn from the glyph atlas. Texts that name no font use the toolkit's
// default font.
#include <string>
#include <vector>

#include "engine/gui/AlignTypes.h"
#include "engine/gui/AutoSizeType.h"
#include "engine/gui/GObject.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

namespace engine::gui {

class GTextField : public GObject {
public:
    // Space kept between the text and the field's edges, on every side.
    static constexpr float kGutter = 2;

    GTextField();

    std::string text() const override { return text_; }
    void SetText(std::string text) override;
    void SetTextFormat(const text::TextFormat& format);
    Color color() const override { return format_.color; }
    void SetColor(Color c) override;
    AlignType align() const { return align_; }
    void SetAlign(AlignType a);
    VertAlignType verticalAlign() const { return valign_; }
    void SetVerticalAlign(VertAlignType a) { valign_ = a; }
    AutoSizeType autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSizeType a);
    void SetSingleLine(bool on);
    void SetUBBEnabled(bool on);

    // The laid-out text's size, in the field's units (after shrinking, for Shrink).
    float textWidth() const { return layout_.width() * shrink_; }
    float textHeight() const { return layout_.height() * shrink_; }
    const text::TextLayout& layout() const { return layout_; }

protected:
    // The paragraph to lay out, in the field's format with its font resolved, into `spans` (which holds
    // the last paragraph: refilled in place, a plain text reuses its storage).
    virtual void BuildSpans(const text::TextFormat& format, std::vector<text::TextSpan>& spans);
    void DrawContent(const DrawContext& context) override;
    void HandleSizeChanged() override;
    void UpdateLayout();
    // Where the text block's origin sits in the field, in field units.
    Vector2 TextOrigin() const;
    float shrink() const { return shrink_; }

private:
    std::string text_;
    text::TextFormat format_;
    AlignType align_ = AlignType::Left;
    VertAlignType valign_ = VertAlignType::Top;
    AutoSizeType autoSize_ = AutoSizeType::Both;
    bool singleLine_ = false, ubb_ = false, updating_ = false;
    text::TextLayout layout_;
    // The last layout's input, kept so that a new text reuses its storage.
    text::LayoutOptions options_;
    std::vector<text::TextSpan> spans_;
    float shrink_ = 1;
};

}  // namespace engine::gui
