#pragma once
// The coin counter. Built from the "GameMain" package item "comCoinCount"; takes its children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GTextField.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIcomCoinCount : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66yj07r0";
    static std::shared_ptr<UIcomCoinCount> CreateInstance();

    std::shared_ptr<engine::gui::GTextField> txtCoinCount;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
