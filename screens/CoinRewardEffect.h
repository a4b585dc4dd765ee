#pragma once
// What a destroyed room's reward looks like on the heads-up display: a "+N" rising and fading where
// the room was, and a few coins flying from there into the coin counter. Purely a look: the counter's
// own roll shows the value. The pieces are kept when they land and shown again by the next reward, so
// that a reward in steady play allocates nothing.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gui {
class GComponent;
class GLoader;
class GObject;
class GTextField;
}  // namespace engine::gui

namespace Game {

class CoinRewardEffect {
public:
    static constexpr const char* COIN_URL = "ui://itbhc66yim01";
    static constexpr float POP_SECONDS = 0.9f;
    static constexpr float FLY_SECONDS = 0.6f;
    static constexpr int MAX_COINS = 6;
    // Rooms paid within a pop's time of each other (a bomb's blast pays several).
    static constexpr int PREPARED_REWARDS = 4;

    CoinRewardEffect() = default;
    CoinRewardEffect(const CoinRewardEffect&) = delete;
    CoinRewardEffect& operator=(const CoinRewardEffect&) = delete;
    // Stops the pieces still in flight, whose landing would come back to this effect.
    ~CoinRewardEffect();

    // Makes the pieces of PREPARED_REWARDS rewards showing at once, idle, each pop laid out once with a
    // text wider than a reward shows: rewards in play then take them without allocating.
    void Prepare();
    // `from` and `to` in the layer's units; nothing for a reward of no coins.
    void Play(engine::gui::GComponent& layer, engine::Vector2 from, engine::Vector2 to, int coins);
    // How many coins fly for a reward: one per 5 coins, 1 to MAX_COINS.
    static int FlyingCoins(int coins);

private:
    std::shared_ptr<engine::gui::GTextField> TakePop();
    std::shared_ptr<engine::gui::GLoader> TakeCoin();
    std::shared_ptr<engine::gui::GTextField> MakePop();
    std::shared_ptr<engine::gui::GLoader> MakeCoin();
    // A piece that landed: off the layer and idle again.
    void Land(engine::gui::GObject* piece);

    std::vector<std::shared_ptr<engine::gui::GObject>> _pieces;  // every piece made
    std::vector<std::shared_ptr<engine::gui::GTextField>> _idlePops;
    std::vector<std::shared_ptr<engine::gui::GLoader>> _idleCoins;
};

}  // namespace Game
