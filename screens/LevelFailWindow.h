#pragma once
// The result window of a lost level (LEVEL_FAIL): the level number, the upgrade rows and the btnReplayLevel button.
#include "screens/LevelResultWindow.h"

namespace Game {

class LevelFailWindow : public LevelResultWindow {
public:
    using LevelResultWindow::LevelResultWindow;

    void OnReplayClick() { StartNextAttempt(); }

protected:
    std::shared_ptr<engine::gui::GButton> ButtonOf(UI::GameMain::UILevelResultFrame& frame) const override;
    void OnButtonClick() override { OnReplayClick(); }
};

}  // namespace Game
