/*
 * Creates the tip from its package item and fills its members in OnConstruct; the children are
 * held by shared pointers, the two transitions by plain pointers that own nothing.
 */
#include "screens/Gears/UIFlashTipFrame.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::Gears {

std::shared_ptr<UIFlashTipFrame> UIFlashTipFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIFlashTipFrame>("Gears", "FlashTipFrame");
}

void UIFlashTipFrame::OnConstruct() {
    imgBG = GetChild<engine::gui::GImage>("imgBG");
    txtTips = GetChild<engine::gui::GRichTextField>("txtTips");
    tlFadeIn = GetTransition("tlFadeIn");
    tlFadeOut = GetTransition("tlFadeOut");
}

}  // namespace UI::Gears
