#pragma once
// The result window of a won level (LEVEL_FINISH): the level number, the upgrade rows and the btnNextLevel button.
#include "ui/screens/LevelResultWindow.h"

namespace Game {

class LevelFinishWindow : public LevelResultWindow {
public:
    using LevelResultWindow::LevelResultWindow;

    void OnNextLevelClick() { StartNextAttempt(); }

protected:
    FrameParts TakeFrame() override;
};

}  // namespace Game
