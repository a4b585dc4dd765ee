/*
 * Runs the start-up sequence behind the preload screen. OnInit sets the title, subscribes to the
 * messages, starts the SDK layer and requests the packages. Each finished package and the consent
 * message then lead to CheckStartGame, which loads the level scene once all conditions hold,
 * whichever came last. A minimum display time can delay that through a timer that calls the same
 * check again.
 */
#include "screens/PreloadWindow.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/UIPackage.h"
#include "foundation/core/MsgType.h"
#include "foundation/time/TimeManager.h"
#include "screens/Preload/UIPreloadFrame.h"
#include "sdk/ThirdInit.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/UITool.h"
#include "ui/localisation/GameText.h"

namespace Game {

using foundation::MsgType;

PreloadWindow::PreloadWindow(const std::vector<std::any>& values) : ui::OcclusionFullWinExtend(values) {
    fitType = ui::FitScreen::FullScreen;
}

void PreloadWindow::OnInit() {
    _shownAt = engine::Time::time();
    ui::UIStacker::OcclusionFullWinUpdate(false);
    ui::OcclusionFullWinExtend::OnInit();
    _uiPanel = std::dynamic_pointer_cast<UI::Preload::UIPreloadFrame>(contentPane());
    // The start-up chose the language before it opened this window: the title is in it.
    if (_uiPanel && _uiPanel->lblTitle) _uiPanel->lblTitle->SetText(ui::GameText::UI_4());
    // Subscribing comes before the SDK layer starts, so a consent result reported during its Init
    // is still heard.
    InitControl();
    OnDelayInit({});
}

void PreloadWindow::OnShown() {
    ui::OcclusionFullWinExtend::OnShown();
}

void PreloadWindow::InitControl() {
    MsgType::LOBBY_MAIN_OPEN += foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnMainOpen);
    MsgType::UMP_INIT += foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnUmpInit);
}

void PreloadWindow::ReleaseControl() {
    MsgType::LOBBY_MAIN_OPEN -= foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnMainOpen);
    MsgType::UMP_INIT -= foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnUmpInit);
}

void PreloadWindow::OnDelayInit(std::any /*obj*/) {
    if (ThirdSdk::ThirdInit* third = ThirdSdk::ThirdInit::inst()) third->Init();
    PreLoadUIPackage();
}

void PreloadWindow::PreLoadUIPackage() {
    // Reset before the first request, since a load that completes at once already counts up from
    // inside the loop.
    _loadCnt = 0;
    ui::UITool::RemoveAllPackage();
    for (const std::string& name : _lstPreLoadPackageName)
        ui::UITool::LoadUIPackage(name, ui::UITool::Callback(this, &PreloadWindow::OnLoadComplete), true, "");
}

void PreloadWindow::OnLoadComplete() {
    ++_loadCnt;
    CheckStartGame();
}

void PreloadWindow::CheckStartGame() {
    if (_gameStarted || _loadCnt != static_cast<int>(_lstPreLoadPackageName.size())) return;
    ThirdSdk::ThirdInit* third = ThirdSdk::ThirdInit::inst();
    if (!third || !third->isUmpInit()) return;
    // Shown at 2 s with a minimum of 3 s and checked at 4 s, this leaves 1 s to wait; with a
    // minimum of 0 it is never positive and the level loads at once.
    const float wait = _shownAt + minShowSeconds - engine::Time::time();
    if (wait > 0) {
        if (!_holdTimer)
            _holdTimer = foundation::TimeManager::Add(
                wait,
                [this] {
                    // Cleared first, so that the check can set a new timer if some time is still
                    // left.
                    _holdTimer = 0;
                    CheckStartGame();
                },
                false, this);
        return;
    }
    // Both the package and the consent step may report again (a repeated hook): one load.
    _gameStarted = true;
    engine::SceneManager::LoadScene(levelScene);
}

void PreloadWindow::OnUmpInit() {
    CheckStartGame();
}

void PreloadWindow::OnMainOpen() {
    BringToFront();
}

void PreloadWindow::OnUpdateOcclus(bool show) {
    SetVisible(show);
}

void PreloadWindow::Dispose() {
    _uiPanel.reset();
    // The timer's callback captures this window, so it is removed by owner before the window goes
    // away.
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    _holdTimer = 0;
    ReleaseControl();
    ui::OcclusionFullWinExtend::Dispose();
    ui::UIStacker::OcclusionFullWinUpdate(false);
}

}  // namespace Game
