#pragma once
// The heads-up display's frame and the lost level's frame built in code (their buttons at fixed
// places), registered as the real main window for fixtures whose resources have no UI package, and
// the stage's per-frame update that delivers touches.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GImage.h"
#include "engine/gui/Stage.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMain/UILevelFailFrame.h"
#include "screens/GameMainWindow.h"
#include "screens/LevelFailWindow.h"
#include "ui/framework/WinTool.h"

namespace bottest {

inline std::shared_ptr<UI::GameMain::UIGameMainFrame> BuildHudFrame() {
    using namespace UI::GameMain;
    auto frame = std::make_shared<UIGameMainFrame>();
    frame->SetSize(720, 1280);
    std::shared_ptr<UIbtnBuy>* buys[] = {&frame->btnBuyWorker_1, &frame->btnBuyWorker_2,
                                         &frame->btnBuyWorker_3};
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<UIbtnBuy>();
        b->SetSize(150, 150);
        b->SetPivot(0.5f, 0.5f, true);
        b->SetXY(200.0f + 160.0f * static_cast<float>(i), 1150);
        frame->AddChild(b);
        *buys[i] = b;
    }
    auto ball = std::make_shared<UIbtnIronBall>();
    ball->SetSize(160, 160);
    ball->SetXY(40, 900);
    ball->imgGray = std::make_shared<engine::gui::GImage>();
    ball->imgColorfull = std::make_shared<engine::gui::GImage>();
    ball->AddChild(ball->imgGray);
    ball->AddChild(ball->imgColorfull);
    frame->AddChild(ball);
    frame->btnReleaseIronBall = ball;
    return frame;
}

// The lost level's frame: its replay button in the middle.
inline std::shared_ptr<UI::GameMain::UILevelFailFrame> BuildFailFrame() {
    auto frame = std::make_shared<UI::GameMain::UILevelFailFrame>();
    frame->SetSize(720, 1280);
    frame->btnReplayLevel = std::make_shared<engine::gui::GButton>();
    frame->btnReplayLevel->SetSize(300, 120);
    frame->btnReplayLevel->SetXY(210, 1000);
    frame->AddChild(frame->btnReplayLevel);
    return frame;
}

// Once per case, before any other registration of the game's windows. Returns the stage's update
// system, which the case removes at its end.
inline int RegisterCodeHud() {
    ui::WinTool::InitWindowPackage(nullptr, "",
                                   {{ui::WindowId::GAME_MAIN, [] { return BuildHudFrame(); },
                                     ui::WindowInfo::WindowType::Of<Game::GameMainWindow>()},
                                    {ui::WindowId::LEVEL_FAIL, [] { return BuildFailFrame(); },
                                     ui::WindowInfo::WindowType::Of<Game::LevelFailWindow>()}});
    return engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
        engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
}

}  // namespace bottest
