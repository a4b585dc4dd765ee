/*
 * Picks the button from the won level's skin; with another skin it gives null and OnInit attaches
 * no click handler.
 */
#include "screens/LevelFinishWindow.h"

#include "screens/GameMain/UILevelFinishFrame.h"

namespace Game {

std::shared_ptr<engine::gui::GButton> LevelFinishWindow::ButtonOf(
    UI::GameMain::UILevelResultFrame& frame) const {
    auto* own = dynamic_cast<UI::GameMain::UILevelFinishFrame*>(&frame);
    return own ? own->btnNextLevel : nullptr;
}

}  // namespace Game
