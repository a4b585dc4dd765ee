/*
 * Runs the windows shown at a level's end. OnInit collects the skin's parts and hooks up the
 * button chosen by the derived class. OnShown fills in the level number and the upgrade rows,
 * calling GameManager::IncreaseAtk between the old and new attack values. StartNextAttempt, called
 * from the derived classes' click handlers, closes the windows and loads the level scene again.
 */
#include "screens/LevelResultWindow.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/Transition.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/WorkerTable.h"
#include "screens/GameMain/UILevelResultFrame.h"
#include "screens/GameMain/UIcomUpgradeMsg.h"
#include "screens/RightToLeftRow.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/GameText.h"

namespace Game {

using ui::WindowId;
using ui::WindowManager;

LevelResultWindow::LevelResultWindow(const std::vector<std::any>& values) : ui::WindowExtend(values) {
    fitType = ui::FitScreen::FullScreen;
}

// Counts from zero, so row(0) is _comMsg_1; an index outside 0 to 2 gives null.
UI::GameMain::UIcomUpgradeMsg* LevelResultWindow::row(int index) const {
    switch (index) {
        case 0:
            return _comMsg_1.get();
        case 1:
            return _comMsg_2.get();
        case 2:
            return _comMsg_3.get();
        default:
            return nullptr;
    }
}

void LevelResultWindow::OnInit() {
    ui::WindowExtend::OnInit();
    auto frame = std::dynamic_pointer_cast<UI::GameMain::UILevelResultFrame>(contentPane());
    // With an unexpected skin the members stay empty, and the checks in OnShown and Dispose skip
    // them.
    if (!frame) return;
    _button = ButtonOf(*frame);
    _txtLevelNum = frame->txtLevelNum;
    _comMsg_1 = frame->comUpgradeMsg_1;
    _comMsg_2 = frame->comUpgradeMsg_2;
    _comMsg_3 = frame->comUpgradeMsg_3;
    if (ReadsRightToLeft())
        for (const auto& row : {_comMsg_1, _comMsg_2, _comMsg_3})
            if (row) MirrorRow(*row, {"imgArrow"});
    _trnsOpenWindow = frame->trnsOpenWindow;
    _trnsShowUpgradeMsg = frame->trnsShowUpgradeMsg;
    if (_button) _clickId = _button->onClick.Add([this] { OnButtonClick(); });
}

void LevelResultWindow::OnShown() {
    ui::WindowExtend::OnShown();
    GameManager& gm = GameManager::inst();
    if (_comMsg_3) _comMsg_3->SetVisible(gm.IsShowHammer);
    if (_txtLevelNum) _txtLevelNum->SetText(ui::GameText::UI_0() + std::to_string(gm.LevelCount));
    if (_trnsOpenWindow) _trnsOpenWindow->Play();

    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();
    // Row n stands for buy button n: its commodity's icon and its worker's attack.
    auto damage = [&](size_t row) {
        // The worker's enum value is the index into the level's worker data; a worker beyond its
        // end counts as 0 damage.
        const auto worker = static_cast<size_t>(kBuySlots[row].worker);
        return worker < level.LstWorkerData.size() ? level.LstWorkerData[worker].Damage : 0;
    };
    auto bonuses = [&gm] {
        std::array<int, kBuySlots.size()> out{};
        // attackBonus is a pointer to a GameManager member, so this reads the current bonus of
        // each slot's worker. The result of WorkerKindOf is used unchecked: every worker in
        // kBuySlots needs an entry.
        for (size_t row = 0; row < kBuySlots.size(); ++row)
            out[row] = gm.*WorkerKindOf(kBuySlots[row].worker)->attackBonus;
        return out;
    };
    const std::array<UI::GameMain::UIcomUpgradeMsg*, kBuySlots.size()> rows{_comMsg_1.get(), _comMsg_2.get(),
                                                                            _comMsg_3.get()};
    // Must be read before IncreaseAtk. With a damage of 10 and a bonus going from 2 to 5, the row
    // shows 12 and then 15.
    const auto before = bonuses();
    for (size_t i = 0; i < kBuySlots.size(); ++i) {
        if (!rows[i]) continue;
        const size_t commodity = kBuySlots[i].commodity;
        if (rows[i]->imgIcon && commodity < level.LstCommodity.size())
            rows[i]->imgIcon->SetUrl(level.LstCommodity[commodity].IconUrl);
        if (rows[i]->txtOriginalAttack)
            rows[i]->txtOriginalAttack->SetText(
                std::to_string(engine::SaturatingInt::Add(before[i], damage(i))));
    }
    // Called on each showing and not on the button's click, so a second showing would call it
    // again.
    gm.IncreaseAtk();
    const auto after = bonuses();
    for (size_t i = 0; i < kBuySlots.size(); ++i)
        if (rows[i] && rows[i]->txtNewAttack)
            rows[i]->txtNewAttack->SetText(std::to_string(engine::SaturatingInt::Add(after[i], damage(i))));
    if (_trnsShowUpgradeMsg) _trnsShowUpgradeMsg->Play();
    engine::Log::Info(ui::ToString(windowId()), " shows level ", gm.LevelCount);
}

void LevelResultWindow::StartNextAttempt() {
    // Taken before anything is closed, as the id is needed to close this window itself.
    const WindowId own = windowId();
    WindowManager::Close(WindowId::GAME_MAIN, false);
    WindowManager::Close(own, false);
    GameManager::inst().Init();
    // The lambda captures nothing, because this window may be gone by the time the scene has
    // loaded.
    engine::SceneManager::LoadSceneAsync(LEVEL_SCENE, [] { WindowManager::Open(WindowId::GAME_MAIN); });
}

void LevelResultWindow::Dispose() {
    // The handler captures this, so it is removed while the button is still held; the zeroed id
    // makes a repeated Dispose skip this step.
    if (_button && _clickId) _button->onClick.Remove(_clickId);
    _clickId = 0;
    _button.reset();
    _txtLevelNum.reset();
    _comMsg_1.reset();
    _comMsg_2.reset();
    _comMsg_3.reset();
    _trnsOpenWindow = _trnsShowUpgradeMsg = nullptr;
    ui::WindowExtend::Dispose();
}

}  // namespace Game
