/*
 * Looks up the parts common to both result frames; each derived frame calls this OnConstruct first
 * and then adds its own parts.
 */
#include "screens/GameMain/UILevelResultFrame.h"

#include "engine/gui/Transition.h"

namespace UI::GameMain {

void UILevelResultFrame::OnConstruct() {
    txtLevelNum = GetChild<engine::gui::GTextField>("txtLevelNum");
    comUpgradeMsg_1 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_1");
    comUpgradeMsg_2 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_2");
    comUpgradeMsg_3 = GetChild<UIcomUpgradeMsg>("comUpgradeMsg_3");
    trnsOpenWindow = GetTransition("trnsOpenWindow");
    trnsShowUpgradeMsg = GetTransition("trnsShowUpgradeMsg");
}

}  // namespace UI::GameMain
