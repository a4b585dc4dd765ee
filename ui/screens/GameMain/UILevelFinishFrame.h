#pragma once
// The frame of the won level's window. Built from the "GameMain" package item "LevelFinishFrame"; takes its children by name.
#include <memory>

#include "engine/gui/GButton.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GTextField.h"
#include "ui/screens/GameMain/UIcomUpgradeMsg.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UILevelFinishFrame : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66ysuvk1c";
    static std::shared_ptr<UILevelFinishFrame> CreateInstance();

    std::shared_ptr<engine::gui::GButton> btnNextLevel;
    std::shared_ptr<engine::gui::GTextField> txtLevelNum;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_1;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_2;
    std::shared_ptr<UIcomUpgradeMsg> comUpgradeMsg_3;
    engine::gui::Transition* trnsOpenWindow = nullptr;
    engine::gui::Transition* trnsShowUpgradeMsg = nullptr;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
