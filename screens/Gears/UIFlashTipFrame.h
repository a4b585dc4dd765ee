#pragma once
// A short tip that fades in and out. Built from the "Gears" package item "FlashTipFrame"; takes its children
// by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GRichTextField.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::Gears {

class UIFlashTipFrame : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://3rjrb3qah43pt2wk4";
    static std::shared_ptr<UIFlashTipFrame> CreateInstance();

    std::shared_ptr<engine::gui::GImage> imgBG;
    std::shared_ptr<engine::gui::GRichTextField> txtTips;
    engine::gui::Transition* tlFadeIn = nullptr;
    engine::gui::Transition* tlFadeOut = nullptr;

    void OnConstruct() override;
};

}  // namespace UI::Gears
