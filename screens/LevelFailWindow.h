#pragma once
// The result window of a lost level (LEVEL_FAIL): the level number, why it was lost (the cause given as
// the window's first value, a WorkPlatform cause), the upgrade rows and the btnReplayLevel button.
#include <string>

#include "screens/LevelResultWindow.h"

namespace Game {

class LevelFailWindow : public LevelResultWindow {
public:
    explicit LevelFailWindow(const std::vector<std::any>& values = {});

    void OnReplayClick() { StartNextAttempt(); }
    // The line of a cause of loss in the player's language; "" for none.
    static std::string CauseText(const std::string& cause);

protected:
    std::shared_ptr<engine::gui::GButton> ButtonOf(UI::GameMain::UILevelResultFrame& frame) const override;
    void OnButtonClick() override { OnReplayClick(); }
    void OnShown() override;
    void ReShow(const std::vector<std::any>& values) override;

private:
    void TakeCause(const std::vector<std::any>& values);

    std::string _cause;
};

}  // namespace Game
