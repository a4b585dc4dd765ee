#pragma once
// The game's window ids with stand-in windows built in code (no package), for gameplay tests that
// run without the screens.
#include <memory>

#include "engine/gui/GComponent.h"
#include "game/flow/GameManager.h"
#include "game/flow/IHideUIByMoveOut.h"
#include "game/flow/IReleaseIronBall.h"
#include "ui/framework/WinTool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

namespace gametest {

// Records that gameplay moved the display out, and the iron-ball presses (which release the ball as the
// real window's press does when it ends).
class StubMainWindow : public ui::WindowExtend, public Game::IHideUIByMoveOut, public Game::IReleaseIronBall {
public:
    void HideUIByMoveOut() override { movedOut = true; }
    void ReleaseIronBall() override {
        ++ironBallPresses;
        Game::GameManager::inst().ReleaseIronBall();
    }
    bool movedOut = false;
    int ironBallPresses = 0;
};

// Once per window manager (a process reset empties it).
inline void RegisterStubWindows() {
    using ui::WindowId;
    if (ui::WindowManager::GetWindowInfo(WindowId::FULL_ROOT)) return;
    using Type = ui::WindowInfo::WindowType;
    ui::WindowInfo::Skin pane = [] {
        auto c = std::make_shared<engine::gui::GComponent>();
        c->SetSize(720, 1280);
        return c;
    };
    ui::WinTool::InitWindowPackage(nullptr, "",
                                   {{WindowId::FULL_ROOT, pane, Type::Of<ui::WindowExtend>()},
                                    {WindowId::PRELOAD, pane, Type::Of<ui::WindowExtend>()},
                                    {WindowId::GAME_MAIN, pane, Type::Of<StubMainWindow>()},
                                    {WindowId::LEVEL_FAIL, pane, Type::Of<ui::WindowExtend>()},
                                    {WindowId::LEVEL_FINISH, pane, Type::Of<ui::WindowExtend>()}});
}

inline int MainWindowIronBallPresses() {
    auto windows = ui::WindowManager::GetWindows<StubMainWindow>(ui::WindowId::GAME_MAIN);
    return windows.empty() ? -1 : windows.front()->ironBallPresses;
}

inline bool MainUIMovedOut() {
    auto windows = ui::WindowManager::GetWindows<StubMainWindow>(ui::WindowId::GAME_MAIN);
    return !windows.empty() && windows.front()->movedOut;
}

}  // namespace gametest
