#pragma once
// Plays a level like a player would: a few times a second it presses the buy button of the best worker
// it can afford, and the iron-ball button as soon as it shows, with touches at the buttons' places on
// screen (ButtonPresser). It reads the game's state to decide but changes it only through the heads-up
// display. Deterministic: it decides on game time only.
#include <optional>

#include "game/config/Enums.h"
#include "main/bot/ButtonPresser.h"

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
    void Install();
    void Uninstall();
    bool installed() const { return _systemId != 0; }

    // One frame: decides when the strategy's interval (a player's pace, not the frame rate) has passed.
    void Step();
    // One decision: at most one press, the ball first once its button can be pressed, else a purchase.
    void Decide();

    // The worker to buy now, or none, by the chosen BotStrategy. The default ("greedy"): a hammer when
    // shown, else a bomb worker while a stand is free, else a drill worker; the first the coins reach.
    static std::optional<Game::EnumWorkerType> ChooseWorker(const cfg::LevelData& level,
                                                            const Game::GameManager& gm,
                                                            const Game::WorkPlatform& platform);

private:
    int _systemId = 0;
    float _nextDecision = 0;
    // When the ball button was first seen pressable in this showing; negative while it is not.
    float _ballSeenAt = -1;
    ButtonPresser _presser;
};

}  // namespace wreckcrew
