/*
 * Builds an item's address; `owner` must be set by then.
 */
#include "engine/gui/PackageItem.h"

#include "engine/gui/UIPackage.h"

namespace engine::gui {

std::string PackageItem::url() const {
    return "ui://" + owner->id() + id;
}

}  // namespace engine::gui
