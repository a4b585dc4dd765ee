/*
 * Creates the won level's frame and looks up its next-level button.
 */
#include "screens/GameMain/UILevelFinishFrame.h"

#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UILevelFinishFrame> UILevelFinishFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UILevelFinishFrame>("GameMain", "LevelFinishFrame");
}

void UILevelFinishFrame::OnConstruct() {
    // Without the base call the shared fields would stay null.
    UILevelResultFrame::OnConstruct();
    btnNextLevel = GetChild<engine::gui::GButton>("btnNextLevel");
}

}  // namespace UI::GameMain
