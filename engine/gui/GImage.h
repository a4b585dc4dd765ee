#pragma once
// An image of a package (or any texture region), tinted by a colour, optionally nine-sliced and
// partly filled.
#include <optional>

#include "engine/gui/GObject.h"
#include "engine/gui/ImageFill.h"
#include "engine/gui/NTexture.h"

namespace engine::gui {

class GImage : public GObject {
public:
    const NTexture& texture() const { return texture_; }
    void SetTexture(NTexture t) { texture_ = std::move(t); }
    void SetScale9Grid(std::optional<Rect> grid) { scale9_ = grid; }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }

    void SetFillMethod(FillMethod m) { fill_.method = m; }
    void SetFillOrigin(FillOrigin o) { fill_.origin = o; }
    void SetFillClockwise(bool on) { fill_.clockwise = on; }
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float a) { fill_.amount = Mathf::Clamp01(a); }

protected:
    void DrawContent(const DrawContext& context) override;

private:
    NTexture texture_;
    std::optional<Rect> scale9_;
    Color color_ = Color::white();
    ImageFill fill_;
};

}  // namespace engine::gui
