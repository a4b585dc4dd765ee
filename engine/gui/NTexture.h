#pragma once
// An image to draw: a texture and the region of it that the image uses (a whole PNG, or one sprite
// of a sheet), in pixels of the texture.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::gui {

struct NTexture {
    std::shared_ptr<Texture> root;
    Rect region;  // pixels, origin top left

    NTexture() = default;
    explicit NTexture(std::shared_ptr<Texture> t)
        : root(std::move(t)),
          region(0, 0, root ? static_cast<float>(root->width()) : 0,
                 root ? static_cast<float>(root->height()) : 0) {}
    NTexture(std::shared_ptr<Texture> t, Rect r) : root(std::move(t)), region(r) {}

    bool valid() const { return root != nullptr && region.width > 0 && region.height > 0; }
    float width() const { return region.width; }
    float height() const { return region.height; }
    // The region in texture coordinates (0..1, v down).
    Rect uvRect() const {
        if (!root) return {};
        const float w = static_cast<float>(root->width()), h = static_cast<float>(root->height());
        return {region.x / w, region.y / h, region.width / w, region.height / h};
    }
};

}  // namespace engine::gui
