#pragma once
#include <cstdint>

namespace Game {

// The gameplay sounds, one clip each on the AudioManager.
enum class AudioType : int32_t {
    Bomb = 0,
    RoomExplosion = 1,
    Drill = 2,
    ChainSaw = 3,
    Bullet_1 = 4,
    Bullet_2 = 5,
    Slingshot = 6,
    Hammer = 7,
    Fire = 8,
};

}  // namespace Game
