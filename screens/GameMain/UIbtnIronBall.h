#pragma once
// The iron-ball button: its glow, the charged and grey fills. Built from the "GameMain" package item
// "btnIronBall"; takes its children by name.
#include <memory>

#include "engine/gui/GButton.h"
#include "engine/gui/GImage.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIbtnIronBall : public engine::gui::GButton {
public:
    static constexpr const char* URL = "ui://itbhc66yc4svy";
    static std::shared_ptr<UIbtnIronBall> CreateInstance();

    std::shared_ptr<engine::gui::GImage> imgBgRotateLight;
    std::shared_ptr<engine::gui::GImage> imgBgLight;
    std::shared_ptr<engine::gui::GImage> imgColorfullWithOutlight;
    std::shared_ptr<engine::gui::GImage> imgColorfull;
    std::shared_ptr<engine::gui::GImage> imgGray;
    engine::gui::Transition* transRotateLight = nullptr;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
