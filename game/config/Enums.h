#pragma once
// Enumerations of the level table. Values are stored as JSON numbers and taken without range check.
#include <cstdint>

namespace cfg {
enum class EnumWorkerType : int32_t {
    DrillWorker = 0,
    ChainSawWorker = 1,
    BombWorker = 2,
    SlingshotWorker = 3,
    HammerWorker = 4
};
enum class EnumEnemyType : int32_t { Police = 0 };
enum class EnumRoomType : int32_t { Base = 0, Normal = 1, Sleeping = 2, Gym = 3, Police = 4 };
}  // namespace cfg

namespace Game {
// The gameplay side's copy of the room types (same members and values).
enum class EnumRoomType : int32_t { Base = 0, Normal = 1, Sleeping = 2, Gym = 3, Police = 4 };
using cfg::EnumEnemyType;
using cfg::EnumWorkerType;
}  // namespace Game
