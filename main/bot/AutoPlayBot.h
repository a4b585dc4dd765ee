#pragma once
// Plays a level like a player would: a few times a second it buys the best worker it can afford with
// what the buy buttons call (GameManager.TrySpendCoin, then WorkPlatform.GenerateWorker), and it releases
// the iron ball as soon as the energy allows. Deterministic: it decides on game time only.
#include <optional>

#include "game/config/Enums.h"

namespace cfg {
class LevelData;
}

namespace Game {
class GameManager;
class WorkPlatform;
}  // namespace Game

namespace wreckcrew {

class AutoPlayBot {
public:
    // Seconds of game time between two decisions (a player's pace, not the frame rate).
    static constexpr float kDecisionInterval = 0.25f;

    void Install();
    void Uninstall();
    bool installed() const { return _systemId != 0; }

    // One frame: decides when the interval has passed.
    void Step();
    // One decision: at most one purchase, then the ball if allowed.
    void Decide();

    // The worker to buy now, or none: a hammer when shown, else a bomb worker while a stand is free, else a
    // drill worker; the first of these the coins reach.
    static std::optional<Game::EnumWorkerType> ChooseWorker(const cfg::LevelData& level, const Game::GameManager& gm,
                                                            const Game::WorkPlatform& platform);

private:
    int _systemId = 0;
    float _nextDecision = 0;
};

}  // namespace wreckcrew
