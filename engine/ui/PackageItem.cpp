/*
 * Joins the package id and item id with no separator; owner must be set.
 */
#include "engine/ui/PackageItem.h"

#include "engine/ui/UIPackage.h"

namespace engine::ui {

std::string PackageItem::url() const { return "ui://" + owner->id() + id; }

}  // namespace engine::ui
