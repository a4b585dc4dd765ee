#pragma once
// A buy-worker button: the worker's icon and its price. Built from the "GameMain" package item "btnBuy";
// takes its children by name.
#include <memory>

#include "engine/gui/GButton.h"
#include "engine/gui/GLoader.h"
#include "screens/GameMain/UIcomPrice.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIbtnBuy : public engine::gui::GButton {
public:
    static constexpr const char* URL = "ui://itbhc66yn4gmo";
    static std::shared_ptr<UIbtnBuy> CreateInstance();

    std::shared_ptr<engine::gui::GLoader> imgIcon;
    std::shared_ptr<UIcomPrice> comPrice;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
