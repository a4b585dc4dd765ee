/*
 * Registers the three "Preload" component classes with the object factory under their item URLs.
 * BindAll has to run before such an item is created, because the factory picks the class at
 * creation.
 */
#include "screens/Preload/PreloadBinder.h"

#include "engine/gui/UIObjectFactory.h"
#include "screens/Preload/UIBannerPlaceHolder.h"
#include "screens/Preload/UIFullBannerRootFrame.h"
#include "screens/Preload/UIPreloadFrame.h"

namespace UI::Preload {

void PreloadBinder::BindAll() {
    using engine::gui::UIObjectFactory;
    UIObjectFactory::SetPackageItemExtension<UIPreloadFrame>(UIPreloadFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UIFullBannerRootFrame>(UIFullBannerRootFrame::URL);
    UIObjectFactory::SetPackageItemExtension<UIBannerPlaceHolder>(UIBannerPlaceHolder::URL);
}

}  // namespace UI::Preload
