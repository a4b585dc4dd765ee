#pragma once
// What a destroyed room's reward looks like on the heads-up display: a "+N" rising and fading where
// the room was, and a few coins flying from there into the coin counter. Purely a look: the counter's
// own roll shows the value.
#include <memory>

#include "engine/core/Math.h"

namespace engine::gui {
class GComponent;
}

namespace Game {

class CoinRewardEffect {
public:
    static constexpr const char* COIN_URL = "ui://itbhc66yim01";
    static constexpr float POP_SECONDS = 0.9f;
    static constexpr float FLY_SECONDS = 0.6f;
    static constexpr int MAX_COINS = 6;

    // `from` and `to` in the layer's units; nothing for a reward of no coins.
    static void Play(engine::gui::GComponent& layer, engine::Vector2 from, engine::Vector2 to, int coins);
    // How many coins fly for a reward: one per 5 coins, 1 to MAX_COINS.
    static int FlyingCoins(int coins);
};

}  // namespace Game
