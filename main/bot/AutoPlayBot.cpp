#include "main/bot/AutoPlayBot.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/building/Building.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"

namespace wreckcrew {

using Game::Building;
using Game::EnumWorkerType;
using Game::GameManager;
using Game::IronBall;
using Game::WorkPlatform;

namespace {
// Position of each buy button's commodity in the level's list.
constexpr size_t kDrillCommodity = 0;
constexpr size_t kBombCommodity = 1;
constexpr size_t kHammerCommodity = 2;

bool Affords(const cfg::LevelData& level, const GameManager& gm, size_t commodity) {
    return commodity < level.LstCommodity.size() && gm.Coin >= level.LstCommodity[commodity].Price;
}
}  // namespace

void AutoPlayBot::Install() {
    if (installed()) return;
    _nextDecision = 0;
    _systemId = engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 10, [this] { Step(); });
}

void AutoPlayBot::Uninstall() {
    if (!installed()) return;
    engine::Runtime::inst().RemoveSystem(_systemId);
    _systemId = 0;
}

void AutoPlayBot::Step() {
    const float now = engine::Time::time();
    if (now < _nextDecision) return;
    _nextDecision = now + kDecisionInterval;
    Decide();
}

std::optional<EnumWorkerType> AutoPlayBot::ChooseWorker(const cfg::LevelData& level, const GameManager& gm,
                                                        const WorkPlatform& platform) {
    if (gm.IsShowHammer && Affords(level, gm, kHammerCommodity)) return EnumWorkerType::HammerWorker;
    if (platform.freePlatformSpawnPointCount() > 0 && Affords(level, gm, kBombCommodity))
        return EnumWorkerType::BombWorker;
    if (Affords(level, gm, kDrillCommodity)) return EnumWorkerType::DrillWorker;
    return std::nullopt;
}

void AutoPlayBot::Decide() {
    WorkPlatform* platform = WorkPlatform::inst();
    Building* building = Building::inst();
    if (!platform || !building || platform->IsDie() || platform->isReturn() || building->isEmpty()) return;
    GameManager& gm = GameManager::inst();
    const cfg::LevelData& level = cfg::ConfigManager::inst().CurLevelData();
    if (std::optional<EnumWorkerType> type = ChooseWorker(level, gm, *platform)) {
        const size_t commodity = *type == EnumWorkerType::HammerWorker ? kHammerCommodity
                                 : *type == EnumWorkerType::BombWorker ? kBombCommodity
                                                                       : kDrillCommodity;
        if (gm.TrySpendCoin(level.LstCommodity[commodity].Price)) platform->GenerateWorker(*type);
    }
    IronBall* ball = IronBall::inst();
    if (ball && !ball->IsReleased && gm.IronBallMaxEnergy > 0 && gm.IronBallEnergy >= gm.IronBallMaxEnergy)
        gm.ReleaseIronBall();
}

}  // namespace wreckcrew
