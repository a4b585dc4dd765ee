/*
 * Turns an address or a ready texture into a picture placed inside the object's rectangle. Both
 * sources end up in texture_, and the setters for source, fit, alignment and auto size rerun
 * UpdateLayout, which stores the result in content_. Drawing only reads that stored rectangle, so
 * a change that affects placement has to pass through UpdateLayout before it shows.
 */
#include "engine/gui/GLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gui/ImageMesh.h"
#include "engine/gui/PackageItem.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {

void GLoader::SetUrl(const std::string& url) {
    // An address that failed to resolve is kept too, so setting it again neither looks it up nor
    // warns a second time.
    if (url == url_) return;
    url_ = url;
    texture_ = {};
    scale9_.reset();
    if (!url_.empty()) {
        const PackageItem* item = UIPackage::GetItemByURL(url_);
        if (item && item->type == PackageItemType::Image) {
            texture_ = item->texture;
            scale9_ = item->scale9;
        } else {
            Log::Warning("UI loader \"", name(), "\": ", url_,
                         item ? " is not an image" : " names no package item");
        }
    }
    UpdateLayout();
}

void GLoader::SetTexture(NTexture texture) {
    url_.clear();
    scale9_.reset();
    texture_ = std::move(texture);
    UpdateLayout();
}

void GLoader::SetFill(FillType f) {
    fillType_ = f;
    UpdateLayout();
}
void GLoader::SetAlign(AlignType a) {
    align_ = a;
    UpdateLayout();
}
void GLoader::SetVerticalAlign(VertAlignType a) {
    valign_ = a;
    UpdateLayout();
}
void GLoader::SetAutoSize(bool on) {
    autoSize_ = on;
    UpdateLayout();
}

void GLoader::HandleSizeChanged() {
    // Under auto size UpdateLayout calls SetSize itself, and the flag stops that call from
    // starting another layout.
    if (!layingOut_) UpdateLayout();
}

void GLoader::UpdateLayout() {
    if (!texture_.valid()) {
        content_ = {};
        return;
    }
    const float cw = texture_.width(), ch = texture_.height();
    if (autoSize_) {
        layingOut_ = true;
        SetSize(cw, ch);
        layingOut_ = false;
        content_ = Rect(0, 0, cw, ch);
        return;
    }
    const float w = width(), h = height();
    float sw = cw, sh = ch;
    // For a 200x100 image in a 100x100 loader, Scale takes the smaller ratio, 0.5, and gives
    // 100x50; ScaleNoBorder takes the larger, 1, and keeps 200x100, which centred alignment then
    // places at x = -50.
    switch (fillType_) {
        case FillType::None:
            break;
        case FillType::Scale: {
            const float k = std::min(w / cw, h / ch);
            sw = cw * k, sh = ch * k;
            break;
        }
        case FillType::ScaleMatchHeight:
            sw = cw * h / ch, sh = h;
            break;
        case FillType::ScaleMatchWidth:
            sw = w, sh = ch * w / cw;
            break;
        case FillType::ScaleFree:
            sw = w, sh = h;
            break;
        case FillType::ScaleNoBorder: {
            const float k = std::max(w / cw, h / ch);
            sw = cw * k, sh = ch * k;
            break;
        }
    }
    const float ax = align_ == AlignType::Left ? 0 : align_ == AlignType::Center ? 0.5f : 1;
    const float ay = valign_ == VertAlignType::Top ? 0 : valign_ == VertAlignType::Middle ? 0.5f : 1;
    content_ = Rect((w - sw) * ax, (h - sh) * ay, sw, sh);
}

void GLoader::DrawContent(const DrawContext& ctx) {
    if (!texture_.valid()) return;
    ImageMesh::Draw(ctx, texture_, content_, color_, fill_, scale9_);
}

}  // namespace engine::gui
