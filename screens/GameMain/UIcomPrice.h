#pragma once
// A price tag. Built from the "GameMain" package item "comPrice"; takes its children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GTextField.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIcomPrice : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66yn4gmt";
    static std::shared_ptr<UIcomPrice> CreateInstance();

    std::shared_ptr<engine::gui::GTextField> txtCoinCount;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
