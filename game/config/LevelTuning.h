#pragma once
// The level plan's main numbers as a live game tunes them without a new build: factors on the designed
// record of a level, from remote configuration (see docs/BALANCE.md for the keys). The defaults change
// nothing.
#include <string>

#include "game/config/LevelData.h"

namespace cfg {

struct LevelTuning {
    double roomHpScale = 1.0;
    // Room hit points also times (1 + slope * (level - 1)): a steeper or a gentler curve.
    double roomHpSlope = 0.0;
    double policeDamageScale = 1.0;
    double platformSpeedScale = 1.0;
    double platformHpScale = 1.0;
    // The starting coins and every room's coins.
    double coinScale = 1.0;

    // A factor's accepted range; a value outside it (or not a number) keeps the default.
    static constexpr double kMinScale = 0.1, kMaxScale = 10.0, kMinSlope = -0.02, kMaxSlope = 0.5;

    bool IsDefault() const;
    bool operator==(const LevelTuning&) const = default;
    // `level` with the factors applied; ints saturate, every room keeps at least 1 hit point.
    LevelData Apply(const LevelData& level, int number) const;
    // `value` when it lies in [min, max], else `fallback` with a warning naming `key`.
    static double Accept(const std::string& key, double value, double min, double max, double fallback);
};

}  // namespace cfg
