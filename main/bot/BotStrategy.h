#pragma once
// How the bot spends its coins: "greedy" buys the best worker it can afford, "hammer" saves for the
// hammer once it is shown, "passive" buys nothing (the ball is still released when charged), "random"
// taps a random buy button now and then, "casual" plays like a distracted person: it looks every 1-2 s,
// buys the cheapest worker it can afford and presses the ball button a few seconds after it shows.
// One process-wide choice, set from the command line.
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
}  // namespace Game

namespace wreckcrew {

class BotStrategy {
public:
    enum class Kind { Greedy, Hammer, Passive, Random, Casual };

    // The strategy of a name ("greedy", "hammer", "passive", "random", "casual"); none for another name.
    static std::optional<Kind> Parse(std::string_view name);
    static const char* Names() { return "greedy, hammer, passive, random, casual"; }
    // Also starts the bot's draws afresh from the run's seed.
    static void Set(Kind kind);
    static Kind current() { return _current; }
    // Greedy, with the draws a fresh process starts with.
    static void Reset();

    // The worker to buy now, or none.
    static std::optional<Game::EnumWorkerType> Choose(Kind kind, const cfg::LevelData& level,
                                                      const Game::GameManager& gm,
                                                      const Game::WorkPlatform& platform);

    // Seconds of game time until the next decision after one.
    static float DecisionInterval(Kind kind);
    // Seconds the ball button stays shown before the strategy presses it.
    static float BallDelay(Kind kind);

private:
    // The cheapest worker of the shown buttons that the coins reach.
    static std::optional<Game::EnumWorkerType> Cheapest(const cfg::LevelData& level,
                                                        const Game::GameManager& gm,
                                                        const Game::WorkPlatform& platform);
    static std::optional<Game::EnumWorkerType> Greedy(const cfg::LevelData& level,
                                                      const Game::GameManager& gm,
                                                      const Game::WorkPlatform& platform);
    // A tap on one of the buy buttons, half of the decisions: it buys when the coins reach the price.
    static std::optional<Game::EnumWorkerType> RandomTap(const cfg::LevelData& level,
                                                         const Game::GameManager& gm,
                                                         const Game::WorkPlatform& platform);

    static inline Kind _current = Kind::Greedy;
    // The bot's own draws: a person's taps take none from the game's, so the bot's must not either.
    static inline engine::RandomStream _draws;
};

}  // namespace wreckcrew
