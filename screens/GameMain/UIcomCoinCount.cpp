/*
 * Creates the coin counter and looks up its text, which GameMainWindow rewrites as the shown count
 * rolls towards the player's coins.
 */
#include "screens/GameMain/UIcomCoinCount.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIcomCoinCount> UIcomCoinCount::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIcomCoinCount>("GameMain", "comCoinCount");
}

void UIcomCoinCount::OnConstruct() {
    txtCoinCount = GetChild<engine::gui::GTextField>("txtCoinCount");
}

}  // namespace UI::GameMain
