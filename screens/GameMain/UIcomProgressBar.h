#pragma once
// The building-destruction progress bar. Built from the "GameMain" package item "comProgressBar"; takes its
// children by name.
#include <memory>

#include "engine/gui/GComponent.h"
#include "engine/gui/GImage.h"

namespace engine::gui {
class Controller;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {

class UIcomProgressBar : public engine::gui::GComponent {
public:
    static constexpr const char* URL = "ui://itbhc66ykan61n";
    static std::shared_ptr<UIcomProgressBar> CreateInstance();

    std::shared_ptr<engine::gui::GImage> imgProgress;

    void OnConstruct() override;
};

}  // namespace UI::GameMain
