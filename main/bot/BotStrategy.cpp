#include "main/bot/BotStrategy.h"

#include "engine/core/Random.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"

namespace wreckcrew {

using Game::EnumWorkerType;
using Game::GameManager;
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

std::optional<BotStrategy::Kind> BotStrategy::Parse(std::string_view name) {
    if (name == "greedy") return Kind::Greedy;
    if (name == "hammer") return Kind::Hammer;
    if (name == "passive") return Kind::Passive;
    if (name == "random") return Kind::Random;
    if (name == "casual") return Kind::Casual;
    return std::nullopt;
}

std::optional<EnumWorkerType> BotStrategy::Greedy(const cfg::LevelData& level, const GameManager& gm,
                                                  const WorkPlatform& platform) {
    if (gm.IsShowHammer && Affords(level, gm, kHammerCommodity)) return EnumWorkerType::HammerWorker;
    if (platform.freePlatformSpawnPointCount() > 0 && Affords(level, gm, kBombCommodity))
        return EnumWorkerType::BombWorker;
    if (Affords(level, gm, kDrillCommodity)) return EnumWorkerType::DrillWorker;
    return std::nullopt;
}

std::optional<EnumWorkerType> BotStrategy::RandomTap(const cfg::LevelData& level, const GameManager& gm,
                                                     const WorkPlatform& platform) {
    if (engine::Random::value() < 0.5f) return std::nullopt;
    const int buttons = gm.IsShowHammer ? 3 : 2;
    switch (engine::Random::Range(0, buttons)) {
        case 0:
            return Affords(level, gm, kDrillCommodity) ? std::optional(EnumWorkerType::DrillWorker) : std::nullopt;
        case 1:
            return platform.freePlatformSpawnPointCount() > 0 && Affords(level, gm, kBombCommodity)
                       ? std::optional(EnumWorkerType::BombWorker)
                       : std::nullopt;
        default:
            return Affords(level, gm, kHammerCommodity) ? std::optional(EnumWorkerType::HammerWorker) : std::nullopt;
    }
}

std::optional<EnumWorkerType> BotStrategy::Cheapest(const cfg::LevelData& level, const GameManager& gm,
                                                    const WorkPlatform& platform) {
    struct Button {
        size_t commodity;
        EnumWorkerType type;
        bool shown;
    };
    const Button buttons[] = {{kDrillCommodity, EnumWorkerType::DrillWorker, true},
                              {kBombCommodity, EnumWorkerType::BombWorker, platform.freePlatformSpawnPointCount() > 0},
                              {kHammerCommodity, EnumWorkerType::HammerWorker, gm.IsShowHammer}};
    std::optional<EnumWorkerType> best;
    int bestPrice = 0;
    for (const Button& b : buttons) {
        if (!b.shown || !Affords(level, gm, b.commodity)) continue;
        const int price = level.LstCommodity[b.commodity].Price;
        if (!best || price < bestPrice) {
            best = b.type;
            bestPrice = price;
        }
    }
    return best;
}

float BotStrategy::DecisionInterval(Kind kind) {
    return kind == Kind::Casual ? engine::Random::Range(1.0f, 2.0f) : 0.25f;
}

float BotStrategy::BallDelay(Kind kind) { return kind == Kind::Casual ? 3.0f : 0.0f; }

std::optional<EnumWorkerType> BotStrategy::Choose(Kind kind, const cfg::LevelData& level, const GameManager& gm,
                                                  const WorkPlatform& platform) {
    switch (kind) {
        case Kind::Greedy:
            return Greedy(level, gm, platform);
        case Kind::Hammer:
            // With the hammer on offer, nothing else: the coins wait for its price.
            if (gm.IsShowHammer)
                return Affords(level, gm, kHammerCommodity) ? std::optional(EnumWorkerType::HammerWorker)
                                                            : std::nullopt;
            return Greedy(level, gm, platform);
        case Kind::Passive:
            return std::nullopt;
        case Kind::Random:
            return RandomTap(level, gm, platform);
        case Kind::Casual:
            return Cheapest(level, gm, platform);
    }
    return std::nullopt;
}

}  // namespace wreckcrew
