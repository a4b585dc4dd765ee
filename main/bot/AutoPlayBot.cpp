/*
 * Runs the buying bot as a BeginFrame system. Each step first lets the presser finish its touch,
 * then, when the strategy's interval has passed, makes one decision that ends in at most one
 * press. BotStrategy supplies the pace, the ball delay and the worker; the press goes through the
 * buttons of the main window, so nothing is bought or released directly.
 */
#include "main/bot/AutoPlayBot.h"

#include <array>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/building/Building.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/WorkerTable.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"
#include "main/bot/BotStrategy.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMainWindow.h"
#include "ui/framework/WindowManager.h"

namespace wreckcrew {

using Game::Building;
using Game::EnumWorkerType;
using Game::GameManager;
using Game::IronBall;
using Game::WorkPlatform;

void AutoPlayBot::Install() {
    if (installed()) return;
    // Zero lets the first step decide at once instead of waiting for an interval left from an
    // earlier installation.
    _nextDecision = 0;
    _ballSeenAt = -1;
    _systemId = engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 10, [this] { Step(); });
}

void AutoPlayBot::Uninstall() {
    if (!installed()) return;
    engine::Runtime::inst().RemoveSystem(_systemId);
    _systemId = 0;
}

void AutoPlayBot::Step() {
    // Must run before the interval check: a finger put down by the last decision has to lift in
    // the next frame, not at the next decision.
    _presser.Step();
    const float now = engine::Time::time();
    if (now < _nextDecision) return;
    _nextDecision = now + BotStrategy::DecisionInterval(BotStrategy::current());
    Decide();
}

std::optional<EnumWorkerType> AutoPlayBot::ChooseWorker(const cfg::LevelData& level, const GameManager& gm,
                                                        const WorkPlatform& platform) {
    return BotStrategy::Choose(BotStrategy::current(), level, gm, platform);
}

void AutoPlayBot::Decide() {
    WorkPlatform* platform = WorkPlatform::inst();
    Building* building = Building::inst();
    if (!platform || !building || platform->IsDie() || platform->isReturn() || building->isEmpty()) return;
    // The first one, without listing them all: a decision is made a few times a second.
    auto hud = std::dynamic_pointer_cast<Game::GameMainWindow>(
        ui::WindowManager::GetWindow(ui::WindowId::GAME_MAIN));
    if (!hud || !hud->uiPanel()) return;
    const UI::GameMain::UIGameMainFrame& frame = *hud->uiPanel();
    GameManager& gm = GameManager::inst();
    IronBall* ball = IronBall::inst();
    const bool ballReady =
        ball && !ball->IsReleased && frame.btnReleaseIronBall && frame.btnReleaseIronBall->touchable();
    const float now = engine::Time::time();
    // The showing is timed from the first decision that finds the button pressable, not from the
    // frame it appeared. With a 3 s delay and a first sighting at 10 s, the press comes at the
    // first decision from 13 s on.
    if (!ballReady)
        _ballSeenAt = -1;
    else if (_ballSeenAt < 0)
        _ballSeenAt = now;
    if (ballReady && now - _ballSeenAt >= BotStrategy::BallDelay(BotStrategy::current()) &&
        _presser.Press(*frame.btnReleaseIronBall))
        return;
    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();
    if (std::optional<EnumWorkerType> type = ChooseWorker(level, gm, *platform)) {
        // Indexed by buy slot, so the order of the buttons must match that of kBuySlots.
        const std::array<UI::GameMain::UIbtnBuy*, Game::kBuySlots.size()> buttons{
            frame.btnBuyWorker_1.get(), frame.btnBuyWorker_2.get(), frame.btnBuyWorker_3.get()};
        if (std::optional<size_t> slot = Game::BuySlotOf(*type); slot && buttons[*slot])
            _presser.Press(*buttons[*slot]);
    }
}

}  // namespace wreckcrew
