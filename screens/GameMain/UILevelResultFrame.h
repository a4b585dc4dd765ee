#pragma once
// What the won and the lost level's frames share: the level number, the three upgrade rows and the
// two transitions, taken from the frame's children by name. Each frame adds its one button.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GTextField.h"
#include "screens/GameMain/UIcomUpgradeMsg.h"

namespace engine::gui {
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UILevelResultFrame : public engine::gui::GComponent {
public:
    std::shared_ptr<engine::gui::GTextField> txtLevelNum;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_1;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_2;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_3;
    engine::gui::Transition* trnsOpenWindow = nullptr;
    engine::gui::Transition* trnsShowUpgradeMsg = nullptr;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
