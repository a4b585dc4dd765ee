#pragma once
// The pooled effects the game plays at a world position.
#include <cstdint>

namespace Game {

enum class EffectType : int32_t {
    Explosion = 0,
    Drill = 1,
    ChainSaw = 2,
    Bullet = 3,
    Hammer = 4,
};

}  // namespace Game
