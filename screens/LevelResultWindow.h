#pragma once
// What the two result windows share: the level number, the three upgrade rows with each worker's
// attack before and after the bonus of the destroyed rooms, and the one button that closes the main
// and the result window, prepares the game manager and loads the level again.
#include <memory>

#include "ui/framework/WindowExtend.h"

namespace engine::gui {
class GButton;
class GComponent;
class GTextField;
class Transition;
}  // namespace engine::gui

namespace UI::GameMain {
class UIcomUpgradeMsg;
class UILevelResultFrame;
}  // namespace UI::GameMain

namespace Game {

class LevelResultWindow : public ui::WindowExtend {
public:
    static constexpr const char* LEVEL_SCENE = "Game";

    explicit LevelResultWindow(const std::vector<std::any>& values = {});

    void Dispose() override;

    engine::gui::GButton* button() const { return _button.get(); }
    UI::GameMain::UIcomUpgradeMsg* row(int index) const;
    engine::gui::GTextField* levelNum() const { return _txtLevelNum.get(); }

protected:
    // The subclass's button on its frame (the content pane), and what a press does.
    virtual std::shared_ptr<engine::gui::GButton> ButtonOf(UI::GameMain::UILevelResultFrame& frame) const = 0;
    virtual void OnButtonClick() = 0;

    void OnInit() override;
    void OnShown() override;
    // The button's work, the same for the next level and the replay.
    void StartNextAttempt();

private:
    std::shared_ptr<engine::gui::GButton> _button;
    std::shared_ptr<engine::gui::GTextField> _txtLevelNum;
    std::shared_ptr<UI::GameMain::UIcomUpgradeMsg> _comMsg_1, _comMsg_2, _comMsg_3;
    engine::gui::Transition* _trnsOpenWindow = nullptr;
    engine::gui::Transition* _trnsShowUpgradeMsg = nullptr;
    int _clickId = 0;
};

}  // namespace Game
