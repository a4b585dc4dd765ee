#include "screens/PreloadWindow.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/time/TimeManager.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/TranslationSource.h"
#include "engine/gui/UIPackage.h"
#include "foundation/core/MsgType.h"
#include "sdk/ThirdInit.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/UIPackageName.h"
#include "ui/framework/UITool.h"
#include "ui/localisation/GameText.h"
#include "ui/localisation/LangueModel.h"
#include "screens/Preload/UIPreloadFrame.h"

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
    // Taken before the language is chosen: the title shows the source text.
    if (_uiPanel && _uiPanel->lblTitle) _uiPanel->lblTitle->SetText(ui::GameText::UI_4());
    InitControl();
    OnDelayInit({});
}

void PreloadWindow::OnShown() { ui::OcclusionFullWinExtend::OnShown(); }

void PreloadWindow::InitControl() {
    MsgType::LOBBY_MAIN_OPEN += foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnMainOpen);
    MsgType::UMP_INIT += foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnUmpInit);
}

void PreloadWindow::ReleaseControl() {
    MsgType::LOBBY_MAIN_OPEN -= foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnMainOpen);
    MsgType::UMP_INIT -= foundation::DelegateDef::calleeVoid(this, &PreloadWindow::OnUmpInit);
}

void PreloadWindow::OnDelayInit(std::any /*obj*/) {
    ui::LangueModel::inst().Init();
    TranslateLoadingText();
    if (ThirdSdk::ThirdInit* third = ThirdSdk::ThirdInit::inst()) third->Init();
    PreLoadUIPackage();
}

void PreloadWindow::TranslateLoadingText() {
    const engine::gui::UIPackage* package = engine::gui::UIPackage::GetByName(ui::UIPackageName::Preload);
    const engine::gui::PackageItem* item = package ? package->GetItemByName("PreloadFrame") : nullptr;
    const auto loading = _uiPanel ? _uiPanel->GetChild("txtLoading") : nullptr;
    if (!item || !loading) return;
    if (const std::string* t = engine::gui::TranslationSource::inst().Find(package->id() + item->id + "-txtLoading"))
        loading->SetText(*t);
}

void PreloadWindow::PreLoadUIPackage() {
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
    const float wait = _shownAt + minShowSeconds - engine::Time::time();
    if (wait > 0) {
        if (!_holdTimer)
            _holdTimer = foundation::TimeManager::Add(wait, [this] {
                _holdTimer = 0;
                CheckStartGame();
            }, false, this);
        return;
    }
    // Both the package and the consent step may report again (a repeated hook): one load.
    _gameStarted = true;
    engine::SceneManager::LoadScene(LEVEL_SCENE);
}

void PreloadWindow::OnUmpInit() { CheckStartGame(); }

void PreloadWindow::OnMainOpen() { BringToFront(); }

void PreloadWindow::OnUpdateOcclus(bool show) { SetVisible(show); }

void PreloadWindow::Dispose() {
    _uiPanel.reset();
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    _holdTimer = 0;
    ReleaseControl();
    ui::OcclusionFullWinExtend::Dispose();
    ui::UIStacker::OcclusionFullWinUpdate(false);
}

}  // namespace Game
