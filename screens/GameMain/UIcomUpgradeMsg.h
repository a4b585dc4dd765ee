#pragma once
// One upgrade row of a result window: the worker's attack before and after. Built from the "GameMain" package
// item "comUpgradeMsg"; takes its children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GTextField.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIcomUpgradeMsg : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66yihp81h";
    static std::shared_ptr<UIcomUpgradeMsg> CreateInstance();

    std::shared_ptr<engine::gui::GLoader> imgIcon;
    std::shared_ptr<engine::gui::GTextField> txtOriginalAttack;
    std::shared_ptr<engine::gui::GTextField> txtNewAttack;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
