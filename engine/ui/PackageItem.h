#pragma once
// One entry of a package: an image (a PNG, or a region of one) or a component.
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/NTexture.h"
#include "engine/ui/PackageDesc.h"

namespace engine::ui {

class UIPackage;

enum class PackageItemType { Image, Component };

struct PackageItem {
    const UIPackage* owner = nullptr;
    std::string id, name;
    PackageItemType type = PackageItemType::Image;
    NTexture texture;             // Image
    std::optional<Rect> scale9;   // Image
    std::shared_ptr<const ComponentDesc> component;  // Component

    // "ui://" + package id + item id.
    std::string url() const;
};

}  // namespace engine::ui
