#pragma once
// How the bot spends its coins: "greedy" buys the best worker it can afford, "hammer" saves for the
// hammer once it is shown, "passive" buys nothing (the ball is still released when charged), "random"
// taps a random buy button now and then. One process-wide choice, set from the command line.
#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "game/config/Enums.h"

namespace cfg {
class LevelData;
}

namespace Game {
class GameManager;
class WorkPlatform;
}  // namespace wreckcrew

namespace wreckcrew {

class BotStrategy {
public:
    enum class Kind { Greedy, Hammer, Passive, Random };

    // The strategy of a name ("greedy", "hammer", "passive", "random"); none for another name.
    static std::optional<Kind> Parse(std::string_view name);
    static const char* Names() { return "greedy, hammer, passive, random"; }
    // Also starts the random strategy's draws afresh from the run's seed.
    static void Set(Kind kind);
    static Kind current() { return _current; }

    // The worker to buy now, or none.
    static std::optional<Game::EnumWorkerType> Choose(Kind kind, const cfg::LevelData& level, const Game::GameManager& gm,
                                                const Game::WorkPlatform& platform);

private:
    static std::optional<Game::EnumWorkerType> Greedy(const cfg::LevelData& level, const Game::GameManager& gm,
                                                const Game::WorkPlatform& platform);
    // A tap on one of the buy buttons, half of the decisions: it buys when the coins reach the price.
    static std::optional<Game::EnumWorkerType> RandomTap(const cfg::LevelData& level, const Game::GameManager& gm,
                                                   const Game::WorkPlatform& platform);

    static inline Kind _current = Kind::Greedy;
    // The bot's own draws: a person's taps take none from the game's, so the bot's must not either.
    static inline engine::RandomStream _draws;
};

}  // namespace wreckcrew
