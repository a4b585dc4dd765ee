/*
 * Converts bracket markup to HTML, parses that into text spans and image boxes, and draws the
 * images over the laid out text. A box's tag is its index in images_, filled by BuildSpans and
 * read by DrawContent, so the two must agree on the numbering.
 */
#include "engine/gui/GRichTextField.h"

#include "engine/core/Log.h"
#include "engine/gui/HtmlParser.h"
#include "engine/gui/ImageMesh.h"
#include "engine/gui/PackageItem.h"
#include "engine/gui/UBBParser.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {

GRichTextField::GRichTextField() {
    // Virtual calls made in the base constructor cannot reach this class's BuildSpans, so the
    // layout runs again here.
    UpdateLayout();
}

void GRichTextField::BuildSpans(const text::TextFormat& format, std::vector<text::TextSpan>& spans) {
    RichText rich = HtmlParser::Parse(UBBParser::inst().Parse(text()), format);
    images_.assign(rich.images.size(), NTexture());
    for (text::TextSpan& s : rich.spans) {
        if (s.kind != text::TextSpan::Kind::Box) continue;
        const HtmlImage& img = rich.images[static_cast<size_t>(s.tag)];
        const PackageItem* item = UIPackage::GetItemByURL(img.src);
        if (item && item->type == PackageItemType::Image) {
            images_[static_cast<size_t>(s.tag)] = item->texture;
        } else {
            Log::Warning("UI rich text \"", name(), "\": image ", img.src, " names no package image");
        }
        const NTexture& t = images_[static_cast<size_t>(s.tag)];
        // Each side falls back on its own: a 64x64 image with only width 32 given becomes 32x64.
        s.boxSize = {img.width > 0 ? img.width : t.width(), img.height > 0 ? img.height : t.height()};
    }
    spans = std::move(rich.spans);
}

void GRichTextField::DrawContent(const DrawContext& ctx) {
    GTextField::DrawContent(ctx);
    if (layout().boxes().empty()) return;
    DrawContext c = ctx;
    const Vector2 o = TextOrigin();
    // The boxes are in layout units, so they need the text's origin and shrink factor to line up
    // with it.
    c.transform = ctx.transform * Affine2D::Translate(o) * Affine2D::Scale(shrink(), shrink());
    for (const text::PlacedBox& b : layout().boxes()) {
        const NTexture& t = images_[static_cast<size_t>(b.tag)];
        if (t.valid()) ImageMesh::Draw(c, t, b.rect, Color::white(), ImageFill());
    }
}

}  // namespace engine::gui
