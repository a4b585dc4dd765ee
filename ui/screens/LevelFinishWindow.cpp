/*
 * Copies the won level's frame parts into the structure shared by the result windows; a click
 * leads through OnNextLevelClick to StartNextAttempt.
 */
#include "ui/screens/LevelFinishWindow.h"

#include "ui/screens/GameMain/UILevelFinishFrame.h"

namespace Game {

LevelResultWindow::FrameParts LevelFinishWindow::TakeFrame() {
    FrameParts parts;
    auto frame = std::dynamic_pointer_cast<UI::GameMain::UILevelFinishFrame>(contentPane());
    if (!frame) return parts;
    parts.button = frame->btnNextLevel;
    parts.txtLevelNum = frame->txtLevelNum;
    parts.rows[0] = frame->comUpgradeMsg_1;
    parts.rows[1] = frame->comUpgradeMsg_2;
    parts.rows[2] = frame->comUpgradeMsg_3;
    parts.trnsOpenWindow = frame->trnsOpenWindow;
    parts.trnsShowUpgradeMsg = frame->trnsShowUpgradeMsg;
    // The lambda captures this, so it must not be called after the window is destroyed.
    parts.onClick = [this] { OnNextLevelClick(); };
    return parts;
}

}  // namespace Game
