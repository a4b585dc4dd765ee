/*
 * Builds the root frame from its package item and, once constructed, looks up the banner
 * placeholder child by name for other code to use.
 */
#include "screens/Preload/UIFullBannerRootFrame.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::Preload {

std::shared_ptr<UIFullBannerRootFrame> UIFullBannerRootFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIFullBannerRootFrame>("Preload", "FullBannerRootFrame");
}

void UIFullBannerRootFrame::OnConstruct() {
    comBannerHolder = GetChild<UIBannerPlaceHolder>("comBannerHolder");
}

}  // namespace UI::Preload
