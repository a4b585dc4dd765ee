/*
 * Creates the price tag and looks up its text; GameMainWindow writes the price through the buy
 * button that holds the tag.
 */
#include "screens/GameMain/UIcomPrice.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIcomPrice> UIcomPrice::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIcomPrice>("GameMain", "comPrice");
}

void UIcomPrice::OnConstruct() {
    txtCoinCount = GetChild<engine::gui::GTextField>("txtCoinCount");
}

}  // namespace UI::GameMain
