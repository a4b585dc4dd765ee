/*
 * Decides which worker the bot buys and how fast it acts. Choose sends the current kind to one of
 * the pickers, which read the level's prices, the coins and the platform's free places but change
 * none of them. Random and Casual also take draws from a stream of the bot's own, so their results
 * depend on how many draws came before. Set should therefore come before the first decision if a
 * run is to repeat.
 */
#include "main/bot/BotStrategy.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/WorkerTable.h"
#include "game/platform/WorkPlatform.h"

namespace wreckcrew {

using Game::EnumWorkerType;
using Game::GameManager;
using Game::WorkPlatform;

namespace {
// Whether a buy button sells this worker and the coins pay for its commodity.
bool Affords(const cfg::LevelData& level, const GameManager& gm, EnumWorkerType worker) {
    // A worker without a buy slot, or whose commodity index lies past the level's list, counts as
    // not affordable. Coins equal to the price are enough: 50 coins buy at 50.
    const std::optional<size_t> slot = Game::BuySlotOf(worker);
    if (!slot) return false;
    const size_t commodity = Game::kBuySlots[*slot].commodity;
    return commodity < level.LstCommodity.size() && gm.Coin >= level.LstCommodity[commodity].Price;
}

// Whether the display offers this worker now: the hammer's button once it is shown, a platform worker
// while the deck has a free stand.
bool Offered(EnumWorkerType worker, const GameManager& gm, const WorkPlatform& platform) {
    // Being shown is an extra condition for the hammer only; the platform must still have a place
    // for it.
    if (worker == EnumWorkerType::HammerWorker && !gm.IsShowHammer) return false;
    return platform.HasPlaceFor(worker);
}
}  // namespace

// The match is exact and case-sensitive, so "Greedy" gives none. A new name belongs in Names()
// too.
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
    // A shown hammer that costs too much does not stop the search: with 60 coins, a hammer at 100
    // and a bomb worker at 50, a free stand gets the bomb worker. Saving up is left to the Hammer
    // kind.
    if (gm.IsShowHammer && Affords(level, gm, EnumWorkerType::HammerWorker))
        return EnumWorkerType::HammerWorker;
    if (platform.freePlatformSpawnPointCount() > 0 && Affords(level, gm, EnumWorkerType::BombWorker))
        return EnumWorkerType::BombWorker;
    if (Affords(level, gm, EnumWorkerType::DrillWorker)) return EnumWorkerType::DrillWorker;
    return std::nullopt;
}

void BotStrategy::Set(Kind kind) {
    _current = kind;
    // The same run seed gives the same taps again; the XOR keeps this stream's seed different from
    // the run's own.
    _draws = engine::RandomStream(engine::Random::seed() ^ 0xB07B07B07B07B07Bull);
}

void BotStrategy::Reset() {
    _current = Kind::Greedy;
    _draws = engine::RandomStream();
}

std::optional<EnumWorkerType> BotStrategy::RandomTap(const cfg::LevelData& level, const GameManager& gm,
                                                     const WorkPlatform& platform) {
    // A skipped tap uses one draw, any other tap two. Changing that shifts every later choice of
    // the run.
    if (_draws.value() < 0.5f) return std::nullopt;
    const int buttons = gm.IsShowHammer ? 3 : 2;
    // The button is picked before its price is checked, and a pick that cannot be bought ends the
    // decision without trying another.
    switch (_draws.Range(0, buttons)) {
        case 0:
            return Affords(level, gm, EnumWorkerType::DrillWorker)
                       ? std::optional(EnumWorkerType::DrillWorker)
                       : std::nullopt;
        case 1:
            return platform.freePlatformSpawnPointCount() > 0 &&
                           Affords(level, gm, EnumWorkerType::BombWorker)
                       ? std::optional(EnumWorkerType::BombWorker)
                       : std::nullopt;
        default:
            return Affords(level, gm, EnumWorkerType::HammerWorker)
                       ? std::optional(EnumWorkerType::HammerWorker)
                       : std::nullopt;
    }
}

std::optional<EnumWorkerType> BotStrategy::Cheapest(const cfg::LevelData& level, const GameManager& gm,
                                                    const WorkPlatform& platform) {
    std::optional<EnumWorkerType> best;
    int bestPrice = 0;
    for (const Game::BuySlot& slot : Game::kBuySlots) {
        // Affords must pass before the price is read below, since it also checks the commodity
        // index against the list.
        if (!Offered(slot.worker, gm, platform) || !Affords(level, gm, slot.worker)) continue;
        const int price = level.LstCommodity[slot.commodity].Price;
        // The strict comparison lets the earlier slot win a tie: prices 30, 20, 20 give the second
        // slot.
        if (!best || price < bestPrice) {
            best = slot.worker;
            bestPrice = price;
        }
    }
    return best;
}

// For Casual each call takes a draw, so call it once per decision; a draw of 0.4 gives 1.4 s.
float BotStrategy::DecisionInterval(Kind kind) {
    return kind == Kind::Casual ? 1.0f + _draws.value() : 0.25f;
}

float BotStrategy::BallDelay(Kind kind) {
    return kind == Kind::Casual ? 3.0f : 0.0f;
}

std::optional<EnumWorkerType> BotStrategy::Choose(Kind kind, const cfg::LevelData& level,
                                                  const GameManager& gm, const WorkPlatform& platform) {
    switch (kind) {
        case Kind::Greedy:
            return Greedy(level, gm, platform);
        case Kind::Hammer:
            // With the hammer on offer, nothing else: the coins wait for its price.
            if (gm.IsShowHammer)
                return Affords(level, gm, EnumWorkerType::HammerWorker)
                           ? std::optional(EnumWorkerType::HammerWorker)
                           : std::nullopt;
            // Reached only while the hammer is not shown, so Greedy's own hammer branch cannot
            // apply here.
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

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&BotStrategy::Reset);
}  // namespace

}  // namespace wreckcrew
