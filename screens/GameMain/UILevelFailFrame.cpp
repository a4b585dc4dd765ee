/*
 * Creates the lost level's frame and looks up its replay button and cause text.
 */
#include "screens/GameMain/UILevelFailFrame.h"

#include "engine/gui/UIPackage.h"

namespace UI::GameMain {

std::shared_ptr<UILevelFailFrame> UILevelFailFrame::CreateInstance() {
    return engine::gui::UIPackage::CreateObject<UILevelFailFrame>("GameMain", "LevelFailFrame");
}

void UILevelFailFrame::OnConstruct() {
    // Fills the level number, upgrade rows and transitions that the won frame has too.
    UILevelResultFrame::OnConstruct();
    btnReplayLevel = GetChild<engine::gui::GButton>("btnReplayLevel");
    txtCause = GetChild<engine::gui::GTextField>("txtCause");
}

}  // namespace UI::GameMain
