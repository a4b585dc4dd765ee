/*
 * Finds the record for a level number, and past the designed levels builds one from a replayed
 * level. ConfigManager counts the designed levels once per load and hands that count to Select(),
 * with storage for the built record.
 */
#include "game/config/LevelPlan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/config/TbLevel.h"

namespace cfg {

namespace {
// Multiplying first keeps the precision: 100 in round 1 gives 400 / 3 = 133, while dividing first
// would give 132.
int32_t Scaled(int32_t value, int round) {
    const int64_t v = static_cast<int64_t>(value) * (3 + static_cast<int64_t>(round)) / 3;
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

std::string LevelPlan::RecordName(int number) {
    return RECORD_PREFIX + std::to_string(number);
}

int LevelPlan::DesignedCount(const TbLevel& table) {
    int n = 0;
    while (n < std::numeric_limits<int>::max() && table.GetOrDefault(RecordName(n + 1))) ++n;
    return n;
}

const LevelData* LevelPlan::Select(const TbLevel& table, int designed, int number, LevelData& endless) {
    const int n = std::max(number, 1);
    if (n <= designed) return table.GetOrDefault(RecordName(n));
    const int span = std::min(designed, kEndlessRound);
    // In 64 bits: the number may be the largest int.
    const int64_t past = static_cast<int64_t>(n) - designed - 1;
    // With 12 designed levels, number 25 has past = 12 and span = 10, so base = 12 - 10 + 1 + 2 =
    // 5 and round = 2: "Level5" at 5/3 strength.
    const int base = designed - span + 1 + static_cast<int>(past % span);
    const int round = static_cast<int>(past / span) + 1;
    const LevelData* record = table.GetOrDefault(RecordName(base));
    if (!record) return nullptr;
    endless = Strengthen(*record, round, n);
    return &endless;
}

// Rounds add a third of the base and do not compound: 100 becomes 133, 166, then 200.
LevelData LevelPlan::Strengthen(const LevelData& base, int round, int number) {
    LevelData d = base;
    d.LevelName = RecordName(number);
    for (RoomData& room : d.LstRoomData) room.MaxHp = std::max(Scaled(room.MaxHp, round), 1);
    for (EnemyData& enemy : d.LstEnemyData) enemy.Damage = Scaled(enemy.Damage, round);
    return d;
}

}  // namespace cfg
