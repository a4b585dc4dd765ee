/*
 * Creates an upgrade row and looks up its icon and two attack texts; UILevelResultFrame holds
 * three such rows.
 */
#include "screens/GameMain/UIcomUpgradeMsg.h"

#include "engine/gui/Controller.h"
#include "engine/gui/Transition.h"
#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UIcomUpgradeMsg> UIcomUpgradeMsg::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UIcomUpgradeMsg>("GameMain", "comUpgradeMsg");
}

void UIcomUpgradeMsg::OnConstruct() {
    imgIcon = GetChild<engine::gui::GLoader>("imgIcon");
    txtOriginalAttack = GetChild<engine::gui::GTextField>("txtOriginalAttack");
    txtNewAttack = GetChild<engine::gui::GTextField>("txtNewAttack");
}

}  // namespace UI::GameMain
