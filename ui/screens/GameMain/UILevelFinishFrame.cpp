/*
 * Creates the won level's frame from its GUI package and keeps typed pointers to its parts for the
 * window code.
 */
#include "ui/screens/GameMain/UILevelFinishFrame.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UILevelFinishFrame> UILevelFinishFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UILevelFinishFrame>("GameMain", "LevelFinishFrame");
}

// The names must match those in the package item. The transitions are kept as raw pointers and not
// owned here, unlike the children held by shared pointers.
void UILevelFinishFrame::OnConstruct() {
    btnNextLevel = GetChild<engine::gui::GButton>("btnNextLevel");
    txtLevelNum = GetChild<engine::gui::GTextField>("txtLevelNum");
    comUpgradeMsg_1 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_1");
    comUpgradeMsg_2 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_2");
    comUpgradeMsg_3 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_3");
    trnsOpenWindow = GetTransition("trnsOpenWindow");
    trnsShowUpgradeMsg = GetTransition("trnsShowUpgradeMsg");
}

}  // namespace UI::GameMain
