#pragma once
// A text field that always reads bracket markup, through the toolkit's default parser, and shows the
// package images its markup names, standing on the text's baseline.
#include <vector>

#include "engine/gui/GTextField.h"
#include "engine/gui/NTexture.h"

namespace engine::gui {

class GRichTextField : public GTextField {
public:
    GRichTextField();

protected:
    void BuildSpans(const text::TextFormat& format, std::vector<text::TextSpan>& spans) override;
    void DrawContent(const DrawContext& context) override;

private:
    std::vector<NTexture> images_;  // by box tag
};

}  // namespace engine::gui
