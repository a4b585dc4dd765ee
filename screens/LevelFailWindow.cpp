/*
 * Adds the cause of the loss to the shared result window. The constructor and ReShow both take it
 * from the window's values, and OnShown turns it into text once the base class has filled in the
 * rest.
 */
#include "screens/LevelFailWindow.h"

#include <string>

#include "game/platform/WorkPlatform.h"
#include "screens/GameMain/UILevelFailFrame.h"
#include "ui/localisation/GameText.h"

namespace Game {

LevelFailWindow::LevelFailWindow(const std::vector<std::any>& values) : LevelResultWindow(values) {
    TakeCause(values);
}

void LevelFailWindow::TakeCause(const std::vector<std::any>& values) {
    // The pointer form of any_cast gives null instead of throwing when the value is not a
    // std::string; a string literal stored as const char* therefore counts as no cause.
    const std::string* cause = values.empty() ? nullptr : std::any_cast<std::string>(&values.front());
    _cause = cause ? *cause : std::string();
}

void LevelFailWindow::ReShow(const std::vector<std::any>& values) {
    TakeCause(values);
    LevelResultWindow::ReShow(values);
}

std::shared_ptr<engine::gui::GButton> LevelFailWindow::ButtonOf(
    UI::GameMain::UILevelResultFrame& frame) const {
    auto* own = dynamic_cast<UI::GameMain::UILevelFailFrame*>(&frame);
    return own ? own->btnReplayLevel : nullptr;
}

std::string LevelFailWindow::CauseText(const std::string& cause) {
    if (cause == WorkPlatform::kShotDown) return ui::GameText::FAIL_0();
    if (cause == WorkPlatform::kTouchedBuilding) return ui::GameText::FAIL_1();
    return {};
}

void LevelFailWindow::OnShown() {
    LevelResultWindow::OnShown();
    auto frame = std::dynamic_pointer_cast<UI::GameMain::UILevelFailFrame>(contentPane());
    if (frame && frame->txtCause) frame->txtCause->SetText(CauseText(_cause));
}

}  // namespace Game
