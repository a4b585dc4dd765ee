/*
 * Creates the buy button and looks up its icon and nested price tag, which GameMainWindow fills
 * from the level's commodities.
 */
#include "screens/GameMain/UIbtnBuy.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIbtnBuy> UIbtnBuy::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIbtnBuy>("GameMain", "btnBuy");
}

void UIbtnBuy::OnConstruct() {
    imgIcon = GetChild<engine::gui::GLoader>("imgIcon");
    comPrice = GetChild<UIcomPrice>("comPrice");
}

}  // namespace UI::GameMain
