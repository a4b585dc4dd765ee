#pragma once
// A text field that always reads bracket markup, through the toolkit's default parser, and shows the
// package images its markup names, standing on the text's baseline.
#include <vector>

#include "engine/ui/GTextField.h"
#include "engine/ui/NTexture.h"

namespace engine::ui {

class GRichTextField : public GTextField {
public:
    GRichTextField();

protected:
    std::vector<text::TextSpan> BuildSpans(const text::TextFormat& format) override;
    void DrawContent(const DrawContext& context) override;

private:
    std::vector<NTexture> images_;  // by box tag
};

}  // namespace engine::ui
