/*
 * Copies the lost level's frame parts into the structure shared by the result windows and ties the
 * button to replaying.
 */
#include "ui/screens/LevelFailWindow.h"

#include "ui/screens/GameMain/UILevelFailFrame.h"

namespace Game {

LevelResultWindow::FrameParts LevelFailWindow::TakeFrame() {
    FrameParts parts;
    auto frame = std::dynamic_pointer_cast<UI::GameMain::UILevelFailFrame>(contentPane());
    // A pane of another type casts to null, and the parts go back default-built.
    if (!frame) return parts;
    parts.button = frame->btnReplayLevel;
    parts.txtLevelNum = frame->txtLevelNum;
    parts.rows[0] = frame->comUpgradeMsg_1;
    parts.rows[1] = frame->comUpgradeMsg_2;
    parts.rows[2] = frame->comUpgradeMsg_3;
    parts.trnsOpenWindow = frame->trnsOpenWindow;
    parts.trnsShowUpgradeMsg = frame->trnsShowUpgradeMsg;
    parts.onClick = [this] { OnReplayClick(); };
    return parts;
}

}  // namespace Game
