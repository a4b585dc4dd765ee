#pragma once
// One entry of a package: an image (a PNG, or a region of one) or a component.
#include <memory>
#include <optional>
#include <string>

#include "engine/gui/NTexture.h"
#include "engine/gui/PackageDesc.h"

namespace engine::gui {

class UIPackage;

enum class PackageItemType { Image, Component };

struct PackageItem {
    const UIPackage* owner = nullptr;
    std::string id, name;
    PackageItemType type = PackageItemType::Image;
    NTexture texture;                                // Image
    std::optional<Rect> scale9;                      // Image
    std::shared_ptr<const ComponentDesc> component;  // Component

    // "ui://" + package id + item id.
    std::string url() const;
};

}  // namespace engine::gui
