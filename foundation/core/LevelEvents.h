#pragma once
// The level seam: gameplay raises the start and the end of every level here, and whoever keeps
// account of levels (the run report, analytics) listens, so gameplay calls none of them.
#include <string>

#include "foundation/core/Multicast.h"

namespace foundation {

struct LevelResult {
    int level = 0;
    std::string outcome;  // "won" or "lost"
    int roomsDestroyed = 0;
    int coins = 0;
    float seconds = 0.0f;
};

struct LevelEvents {
    static inline Multicast<void(int level)> LEVEL_BEGIN;
    static inline Multicast<void(const LevelResult&)> LEVEL_END;
};

}  // namespace foundation
