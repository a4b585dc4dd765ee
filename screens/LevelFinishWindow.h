#pragma once
// The result window of a won level (LEVEL_FINISH): the level number, the upgrade rows and the btnNextLevel
// button.
#include "screens/LevelResultWindow.h"

namespace Game {

class LevelFinishWindow : public LevelResultWindow {
public:
    using LevelResultWindow::LevelResultWindow;

    void OnNextLevelClick() { StartNextAttempt(); }

protected:
    std::shared_ptr<engine::gui::GButton> ButtonOf(UI::GameMain::UILevelResultFrame& frame) const override;
    void OnButtonClick() override { OnNextLevelClick(); }
};

}  // namespace Game
