#include "screens/LevelFailWindow.h"

#include "screens/GameMain/UILevelFailFrame.h"

namespace Game {

std::shared_ptr<engine::gui::GButton> LevelFailWindow::ButtonOf(UI::GameMain::UILevelResultFrame& frame) const {
    auto* own = dynamic_cast<UI::GameMain::UILevelFailFrame*>(&frame);
    return own ? own->btnReplayLevel : nullptr;
}

}  // namespace Game
