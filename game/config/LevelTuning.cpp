/*
 * Scales a copy of a level's record by the tuning factors, and checks incoming factors against a
 * range.
 */
#include "game/config/LevelTuning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace cfg {

namespace {
int32_t Scaled(int32_t value, double factor) {
    const double v = std::round(static_cast<double>(value) * factor);
    // Clamped while still a double, because casting an out-of-range double to int32_t is
    // undefined.
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}
}  // namespace

bool LevelTuning::IsDefault() const {
    return *this == LevelTuning{};
}

LevelData LevelTuning::Apply(const LevelData& level, int number) const {
    LevelData d = level;
    // At scale 1.5 and slope 0.1, level 11 gets 1.5 * (1 + 0.1 * 10) = 3. A negative slope can
    // bring the factor down to 0 but not below, and the minimum of 1 in the loop then still leaves
    // each room a hit point.
    const double hp = roomHpScale * std::max(0.0, 1.0 + roomHpSlope * (std::max(number, 1) - 1));
    for (RoomData& room : d.LstRoomData) {
        room.MaxHp = std::max(Scaled(room.MaxHp, hp), 1);
        room.Coin = Scaled(room.Coin, coinScale);
    }
    // There is no minimum here, so damage 1 at factor 0.4 rounds to 0.
    for (EnemyData& enemy : d.LstEnemyData) enemy.Damage = Scaled(enemy.Damage, policeDamageScale);
    d.WorkplatformSpeed = static_cast<float>(d.WorkplatformSpeed * platformSpeedScale);
    d.WorkplatformHp = std::max(Scaled(d.WorkplatformHp, platformHpScale), 1);
    d.InitialCoin = Scaled(d.InitialCoin, coinScale);
    return d;
}

double LevelTuning::Accept(const std::string& key, double value, double min, double max, double fallback) {
    if (std::isfinite(value) && value >= min && value <= max) return value;
    engine::Log::WriteOnce(engine::LogLevel::Warning,
                           engine::Log::Concat("remote configuration ", key, ": ", value, " is outside ", min,
                                               "..", max, "; the level plan keeps ", fallback));
    return fallback;
}

}  // namespace cfg
