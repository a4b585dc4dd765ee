#pragma once
// The level seam: gameplay raises the start and the end of every level here, and whoever keeps
// account of levels (the run report, analytics) listens, so gameplay calls none of them.
#include <string>

#include "engine/core/Math.h"
#include "foundation/core/Multicast.h"

namespace foundation {

struct LevelResult {
    int level = 0;
    std::string outcome;  // "won" or "lost" ("running" for the figures of a level under way)
    int roomsDestroyed = 0;
    int coins = 0;
    float seconds = 0.0f;
    // Why a level was lost: "shot_down" or "touched_building"; empty otherwise.
    std::string cause;
    // The coins of the level's start and every coin paid since.
    int coinsEarned = 0;
    int platformHpLeft = 0;
    // The level's rooms at its start.
    int roomCount = 0;
};

struct LevelEvents {
    static inline Multicast<void(int level)> LEVEL_BEGIN;
    static inline Multicast<void(const LevelResult&)> LEVEL_END;
    // A destroyed room paid its coins (the heads-up display shows them coming in).
    static inline Multicast<void(engine::Vector3 worldPos, int coins)> ROOM_PAID;

    // No listener left.
    static void Reset();
};

}  // namespace foundation
