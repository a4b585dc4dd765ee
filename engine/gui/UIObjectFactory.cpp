/*
 * Picks the class for a package component, creates the instance and has ComponentBuilder fill it
 * in. A creator registered for the item goes before the built-in button and component classes.
 */
#include "engine/gui/UIObjectFactory.h"

#include "engine/core/Log.h"
#include "engine/gui/ComponentBuilder.h"
#include "engine/gui/GButton.h"
#include "engine/gui/PackageItem.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {

std::map<std::string, UIObjectFactory::Creator>& UIObjectFactory::Extensions() {
    // Local to the function, so registrations made during static initialisation find it
    // constructed.
    static std::map<std::string, Creator> extensions;
    return extensions;
}

void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
    Extensions()[url] = std::move(creator);
}

std::shared_ptr<GObject> UIObjectFactory::Create(const PackageItem& item, int depth) {
    if (item.type != PackageItemType::Component) {
        Log::Warning("UI package ", item.owner->name(), ": item \"", item.name,
                     "\" is an image, not a component");
        return nullptr;
    }
    std::shared_ptr<GComponent> obj;
    const auto& ext = Extensions();
    auto it = ext.find(item.url());
    // Tried second, so a registration under item.url() beats one by names.
    if (it == ext.end()) it = ext.find("ui://" + item.owner->name() + "/" + item.name);
    if (it != ext.end()) obj = it->second();
    // Also the fallback when a creator returns null.
    if (!obj) obj = item.component->isButton ? std::make_shared<GButton>() : std::make_shared<GComponent>();
    ComponentBuilder::Construct(*obj, item, depth);
    return obj;
}

}  // namespace engine::gui
