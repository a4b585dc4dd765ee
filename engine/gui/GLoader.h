#pragma once
// Shows an image given by address ("ui://…" of a package image) or a texture set in code (a video
// frame), fitted into its rectangle and aligned; with auto size it takes the image's size instead.
#include <optional>
#include <string>

#include "engine/gui/AlignTypes.h"
#include "engine/gui/GObject.h"
#include "engine/gui/ImageFill.h"
#include "engine/gui/NTexture.h"

namespace engine::gui {

enum class FillType { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

class GLoader : public GObject {
public:
    const std::string& url() const { return url_; }
    // An address that names no package image leaves the loader empty, with a warning.
    void SetUrl(const std::string& url);
    std::string icon() const override { return url_; }
    void SetIcon(std::string url) override { SetUrl(url); }
    // Shows a texture directly (the address is cleared).
    void SetTexture(NTexture texture);
    // None when empty.
    const NTexture* texture() const { return texture_.valid() ? &texture_ : nullptr; }

    FillType fill() const { return fillType_; }
    void SetFill(FillType f);
    void SetAlign(AlignType a);
    VertAlignType verticalAlign() const { return valign_; }
    void SetVerticalAlign(VertAlignType a);
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    ImageFill& imageFill() { return fill_; }
    const ImageFill& imageFill() const { return fill_; }

    // Where the image is drawn, in local units (empty when there is none).
    const Rect& contentRect() const { return content_; }

protected:
    void DrawContent(const DrawContext& context) override;
    void HandleSizeChanged() override;

private:
    void UpdateLayout();

    std::string url_;
    NTexture texture_;
    std::optional<Rect> scale9_;
    FillType fillType_ = FillType::None;
    AlignType align_ = AlignType::Left;
    VertAlignType valign_ = VertAlignType::Top;
    bool autoSize_ = false, layingOut_ = false;
    Color color_ = Color::white();
    ImageFill fill_;
    Rect content_;
};

}  // namespace engine::gui
