/*
 * Runs the heads-up display of a level: the coin counter, progress bar, buy buttons, iron-ball
 * button, tutorial hand and coin rewards. OnInit takes the parts from the frame, prices the
 * buttons and subscribes to the level events; OnShown lays the buttons out; OnUpdate then reads
 * GameManager every frame and brings the display in line with it. Clicks go the other way, through
 * BuyWorker and the ball button to GameManager and WorkPlatform. Dispose undoes the subscriptions
 * before it lets the parts go.
 */
#include "screens/GameMainWindow.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/Transition.h"
#include "foundation/core/LevelEvents.h"
#include "game/config/ConfigManager.h"
#include "game/config/EnumText.h"
#include "game/flow/GameManager.h"
#include "game/flow/WorkerTable.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"
#include "screens/BtnIronBall.h"
#include "screens/CoinRewardEffect.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/QuitConfirm.h"
#include "screens/SoundSwitch.h"
#include "screens/TutorialHand.h"
#include "ui/framework/UITool.h"
#include "ui/localisation/GameText.h"

namespace Game {

using UI::GameMain::UIbtnBuy;

GameMainWindow::GameMainWindow(const std::vector<std::any>& values) : ui::WindowExtend(values) {
    fitType = ui::FitScreen::FullScreen;
}

// Defaulted here, where the headers of the helpers held by unique_ptr are included, since deleting
// them needs their full definitions.
GameMainWindow::~GameMainWindow() = default;

// One frame's step of the shown count towards the real one, in whole coins. At 30 a second and
// 0.25 s the step is 7.5, cut to 7: 10 rolling up to 100 becomes 17, and 100 rolling down to 10
// becomes 93. A step under one coin is raised to one, or a high frame rate would cut it to 0 and
// the count would never move. The step is also limited to the remaining distance, so the count
// can't overshoot.
int GameMainWindow::RollCoinCount(int shown, int coin, float deltaTime, int perSecond) {
    if (shown == coin) return shown;
    const double d = static_cast<double>(coin) - shown;
    const double s = static_cast<double>(deltaTime) * perSecond;
    double step;
    if (d > 0)
        step = s < 1 ? 1 : std::min(d, s);
    else
        step = d > -s ? d : std::min(-s, -1.0);
    return static_cast<int>(shown + std::trunc(step));
}

void GameMainWindow::OnInit() {
    ui::WindowExtend::OnInit();
    engine::gui::GRoot& root = engine::gui::GRoot::inst();
    if (root.numChildren() > 0) root.GetChildAt(0)->SetAlpha(0);
    // Null if the content isn't a UIGameMainFrame; the window then stays without its helpers, and
    // the later methods check for that.
    _uiPanel = std::dynamic_pointer_cast<UI::GameMain::UIGameMainFrame>(contentPane());
    if (!_uiPanel) return;
    GameManager& gm = GameManager::inst();
    // Starts at the real total, so that opening the window doesn't roll the count.
    _coinCount = gm.Coin;
    if (_uiPanel->comCoinCount && _uiPanel->comCoinCount->txtCoinCount)
        _uiPanel->comCoinCount->txtCoinCount->SetText(std::to_string(_coinCount));
    _comProgress = _uiPanel->comProgressBar;
    _btnBuy_1 = _uiPanel->btnBuyWorker_1;
    _btnBuy_2 = _uiPanel->btnBuyWorker_2;
    _btnBuy_3 = _uiPanel->btnBuyWorker_3;
    _btnIronBall = std::make_unique<BtnIronBall>(_uiPanel->btnReleaseIronBall);
    _tutorialHand = std::make_unique<TutorialHand>(*_uiPanel);
    // Done here so that the first rewards find their pieces ready.
    _coinReward.Prepare();
    foundation::LevelEvents::ROOM_PAID +=
        foundation::Multicast<void(engine::Vector3, int)>(this, &GameMainWindow::OnRoomPaid);
    foundation::LevelEvents::LEVEL_END +=
        foundation::Multicast<void(const foundation::LevelResult&)>(this, &GameMainWindow::OnLevelEnd);

    const auto& commodities = cfg::ConfigManager::inst().CurLevelData().LstCommodity;
    const std::array<std::shared_ptr<UIbtnBuy>, kBuySlots.size()> buttons{_btnBuy_1, _btnBuy_2, _btnBuy_3};
    for (size_t i = 0; i < kBuySlots.size(); ++i) {
        // The level table guarantees the commodities; a short list leaves the button unpriced.
        const size_t commodity = kBuySlots[i].commodity;
        const int price = commodity < commodities.size() ? commodities[commodity].Price : 0;
        // Added before the skip below, even as 0, so that index i means the same slot in this list
        // as in kBuySlots; UpdateBtnState and the click handler rely on it.
        _lstBtnBuyPrice.push_back(price);
        if (!buttons[i] || commodity >= commodities.size()) continue;
        if (buttons[i]->imgIcon) buttons[i]->imgIcon->SetUrl(commodities[commodity].IconUrl);
        if (buttons[i]->comPrice && buttons[i]->comPrice->txtCoinCount)
            buttons[i]->comPrice->txtCoinCount->SetText(std::to_string(price));
    }
    for (size_t i = 0; i < kBuySlots.size(); ++i) {
        if (!buttons[i]) continue;
        // The button stores this handler, so a shared_ptr captured in it would make the button
        // keep itself alive.
        std::weak_ptr<UIbtnBuy> weak = buttons[i];
        buttons[i]->onClick.Add([this, i, type = kBuySlots[i].worker, weak] {
            BuyWorker(type, _lstBtnBuyPrice[i]);
            if (auto b = weak.lock()) b->SetScale(1, 1);
        });
    }
}

void GameMainWindow::OnShown() {
    ui::WindowExtend::OnShown();
    if (!_uiPanel) return;
    if (_uiPanel->txtLevel)
        _uiPanel->txtLevel->SetText(ui::GameText::UI_0() + std::to_string(GameManager::inst().LevelCount));
    if (_comProgress && _comProgress->imgProgress) {
        // The height the bar has here stands for full progress, so it must be read before the bar
        // is emptied.
        _progressMaxHeight = _comProgress->imgProgress->height();
        _comProgress->imgProgress->SetHeight(0);
    }
    const float w = _uiPanel->width();
    auto placeX = [](const std::shared_ptr<UIbtnBuy>& b, float x) {
        if (b) b->SetX(x);
    };
    // The buttons stand 170 apart around the middle either way. On a width of 720, three go to x
    // 190, 360 and 530, two to 275 and 445.
    if (GameManager::inst().IsShowHammer) {
        engine::Log::Info("True");
        if (_btnBuy_3) _btnBuy_3->SetVisible(true);
        placeX(_btnBuy_1, w * 0.5f - 170);
        placeX(_btnBuy_2, w * 0.5f);
        placeX(_btnBuy_3, w * 0.5f + 170);
    } else {
        engine::Log::Info("False");
        if (_btnBuy_3) _btnBuy_3->SetVisible(false);
        placeX(_btnBuy_1, w * 0.5f - 85);
        placeX(_btnBuy_2, w * 0.5f + 85);
    }
}

void GameMainWindow::OnUpdate() {
    // This window's own per-frame work replaces the base's Escape check: Escape asks to quit.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // Made at the first Escape; the same key closes the question again.
        if (!_quitConfirm) _quitConfirm = std::make_unique<QuitConfirm>();
        if (_quitConfirm->isShowing())
            _quitConfirm->Hide();
        else
            _quitConfirm->Show();
    }
    // Escape and the sound switch are handled before the panel check below, so they work without
    // the frame as well. Unscaled time keeps the switch independent of the game's time scale.
    if (!_soundSwitch) _soundSwitch = std::make_unique<SoundSwitch>();
    _soundSwitch->Update(engine::Time::unscaledDeltaTime());
    // Wiping the progress at a key press is a development aid only.
    if (engine::Application::isDevelopment() && engine::Input::GetKey(engine::KeyCode::Space))
        GameManager::inst().ClearSave();
    if (!_uiPanel) return;
    GameManager& gm = GameManager::inst();
    // Worked out from the full height each time, not from the current one, so that the frames
    // don't compound.
    if (_comProgress && _comProgress->imgProgress)
        _comProgress->imgProgress->SetHeight(ProgressBarHeight(_progressMaxHeight, gm.GetProgress()));
    UpdateBtnState();
    UpdateTutorialHand(engine::Time::deltaTime());
    if (_coinCount != gm.Coin) {
        _coinCount = RollCoinCount(_coinCount, gm.Coin, engine::Time::deltaTime(), _preSecCoinChangeCount);
        if (_uiPanel->comCoinCount && _uiPanel->comCoinCount->txtCoinCount)
            _uiPanel->comCoinCount->txtCoinCount->SetText(std::to_string(_coinCount));
    }
}

// Mirrors the checks that BuyWorker makes: a button is live only while the coins cover its price
// and the crew has room for that worker. Then passes the ball's charge on to its button.
void GameMainWindow::UpdateBtnState() {
    const GameManager& gm = GameManager::inst();
    const std::shared_ptr<UIbtnBuy> buttons[] = {_btnBuy_1, _btnBuy_2, _btnBuy_3};
    for (size_t i = 0; i < 3 && i < _lstBtnBuyPrice.size(); ++i) {
        if (!buttons[i]) continue;
        const bool buyable = gm.Coin >= _lstBtnBuyPrice[i] && HasPlaceFor(kBuySlots[i].worker);
        buttons[i]->SetGrayed(!buyable);
        buttons[i]->SetTouchable(buyable);
    }
    if (!_btnIronBall) return;
    const bool charged = gm.IronBallEnergy >= gm.IronBallMaxEnergy;
    _btnIronBall->SetActive(charged);
    // Energy 30 of 40 gives 0.75, and 50 of 40 is held at 1. A maximum of 0 gives 0 instead of a
    // division by zero.
    const float charge = gm.IronBallMaxEnergy != 0
                             ? engine::Mathf::Clamp01(static_cast<float>(gm.IronBallEnergy) /
                                                      static_cast<float>(gm.IronBallMaxEnergy))
                             : 0.0f;
    _btnIronBall->UpdateFillAmount(charge);
    if (_uiPanel->imgBallCharge) _uiPanel->imgBallCharge->SetFillAmount(charge);
    if (_uiPanel->imgBallChargeGray) _uiPanel->imgBallChargeGray->SetFillAmount(1 - charge);
    ShowIronBallWhenCharged(charged);
}

// Builds a fresh snapshot of the display and the ball for the hand on each call. The hand is
// created after _uiPanel is known and reset before it, so the check on the hand also covers the
// use of the panel below.
void GameMainWindow::UpdateTutorialHand(float deltaTime) {
    if (!_tutorialHand) return;
    const GameManager& gm = GameManager::inst();
    const IronBall* ball = IronBall::inst();
    TutorialHand::Scene scene;
    scene.level = gm.LevelCount;
    if (_btnBuy_1 && _btnBuy_1->visible()) scene.drillButton = _btnBuy_1.get();
    // The ball button counts as a target only once ShowIronBallWhenCharged has revealed it.
    if (_ironBallShown && _btnIronBall && _btnIronBall->ui()) scene.ballButton = _btnIronBall->ui().get();
    scene.keepClear = _uiPanel->imgBallChargeGray.get();
    scene.ballCharged = gm.IronBallEnergy >= gm.IronBallMaxEnergy;
    // Either sign is enough: the ball's own flag, or the click on the button when the ball isn't
    // there or hasn't set its flag yet.
    scene.ballReleased = (ball && ball->IsReleased) || (_btnIronBall && _btnIronBall->released());
    _tutorialHand->Update(deltaTime, scene);
}

void GameMainWindow::ShowIronBallWhenCharged(bool charged) {
    // The button is built hidden; the frame's iron-ball page shows it once the ball can go.
    if (!charged || _ironBallShown || !_btnIronBall || !_btnIronBall->ui()) return;
    // Latched, so the entrance plays once and the button stays visible even if the charge drops
    // later.
    _ironBallShown = true;
    if (_uiPanel->ctrlIronBall && _uiPanel->ctrlIronBall->HasPage("charged"))
        _uiPanel->ctrlIronBall->SetSelectedPage("charged");
    _btnIronBall->ui()->SetVisible(true);
    if (_uiPanel->transShowIronBall) _uiPanel->transShowIronBall->Play();
}

bool GameMainWindow::HasPlaceFor(EnumWorkerType workerType) {
    // Without a platform (a display shown on its own) nothing limits the crew.
    const WorkPlatform* platform = WorkPlatform::inst();
    return !platform || platform->HasPlaceFor(workerType);
}

// Checks room and coins again, because the button's state dates from the last UpdateBtnState.
// TrySpendCoin comes last in the test, as it is the step that takes the coins.
void GameMainWindow::BuyWorker(EnumWorkerType workerType, int price) {
    GameManager& gm = GameManager::inst();
    // A full deck takes no more throwers: the coins stay with the player.
    if (!HasPlaceFor(workerType) || !gm.TrySpendCoin(price)) return;
    WorkPlatform* platform = WorkPlatform::inst();
    if (platform) platform->GenerateWorker(workerType);
    if (_tutorialHand) _tutorialHand->OnPurchase();
    engine::Log::Info("bought a ", cfg::ToString(workerType), " for ", price, ": ", gm.Coin, " coins left, ",
                      platform ? platform->ropeWorkers().size() + platform->platformWorkers().size() : 0,
                      " workers");
}

// The ball goes when the press animation ends, not when this returns; with no button to animate it
// goes at once.
void GameMainWindow::ReleaseIronBall() {
    if (!_btnIronBall) {
        GameManager::inst().ReleaseIronBall();
        return;
    }
    _btnIronBall->Push([] { GameManager::inst().ReleaseIronBall(); });
}

void GameMainWindow::HideUIByMoveOut() {
    if (_tutorialHand) {
        // A time step of 0 hands over the latest scene without advancing the hand, and has to come
        // before EndLevel.
        UpdateTutorialHand(0);  // a ball released this frame is a lesson learnt
        _tutorialHand->EndLevel();
    }
    // The win or loss after a release asks again: playing the move from its start would bring the
    // display back over the result window's fade-in.
    if (_isMovedOut || !_uiPanel || !_uiPanel->transHideUI) return;
    // Only the move is held to once; the hand's part above runs on every call.
    _isMovedOut = true;
    _uiPanel->transHideUI->Play();
}

bool GameMainWindow::isAskingToQuit() const {
    return _quitConfirm && _quitConfirm->isShowing();
}

// Turns the room's world position into the panel's own units, in which the pieces are placed, by
// way of global UI coordinates.
void GameMainWindow::OnRoomPaid(engine::Vector3 worldPos, int coins) {
    if (!_uiPanel || !_uiPanel->comCoinCount) return;
    const engine::Vector3 screen = ui::UITool::WorldPosToUIGlobalPos(worldPos);
    if (screen.z <= 0) return;  // behind the camera
    const engine::Vector2 from = _uiPanel->GlobalToLocal({screen.x, screen.y});
    const auto& counter = *_uiPanel->comCoinCount;
    // Half the height is used for x as well, so the coins aim near the counter's left end: a
    // counter 60 high gives the point (30, 30), however wide it is.
    const engine::Vector2 to =
        _uiPanel->GlobalToLocal(counter.LocalToGlobal({counter.height() * 0.5f, counter.height() * 0.5f}));
    _coinReward.Play(*_uiPanel, from, to, coins);
}

void GameMainWindow::OnLevelEnd(const foundation::LevelResult&) {
    if (_tutorialHand) _tutorialHand->KeepLessons();
}

// Unsubscribes first, so that no level event reaches a window whose parts are gone; each pair must
// name the same object and method as in OnInit. The helpers go before _uiPanel, since the tutorial
// hand was built on a reference to it, and resetting the ball button also removes its press timer.
// The base is disposed last.
void GameMainWindow::Dispose() {
    foundation::LevelEvents::ROOM_PAID -=
        foundation::Multicast<void(engine::Vector3, int)>(this, &GameMainWindow::OnRoomPaid);
    foundation::LevelEvents::LEVEL_END -=
        foundation::Multicast<void(const foundation::LevelResult&)>(this, &GameMainWindow::OnLevelEnd);
    _quitConfirm.reset();
    _soundSwitch.reset();
    _tutorialHand.reset();
    _btnIronBall.reset();
    _uiPanel.reset();
    _btnBuy_1.reset();
    _btnBuy_2.reset();
    _btnBuy_3.reset();
    _comProgress.reset();
    ui::WindowExtend::Dispose();
}

}  // namespace Game
