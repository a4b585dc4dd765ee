#pragma once
// The level number's record. A table that designs levels holds "Level1" .. "LevelL" without a gap; a
// number past L replays the last ten designed levels (all of them when fewer), every round with rooms
// and police a third stronger than the round before, so no level number is without a record.
#include <string>

#include "game/config/LevelData.h"

namespace cfg {

class TbLevel;

class LevelPlan {
public:
    static constexpr const char* RECORD_PREFIX = "Level";
    static constexpr int kEndlessRound = 10;

    // "Level" + the number.
    static std::string RecordName(int number);
    // L: how many levels the table designs ("Level1" .. "LevelL"); 0 for a table without "Level1".
    static int DesignedCount(const TbLevel& table);
    // The record of level `number` (below 1 counts as 1) of a table with `designed` > 0 levels; a number
    // past them is built into `endless`, which the answer then points to.
    static const LevelData* Select(const TbLevel& table, int designed, int number, LevelData& endless);
    // `base` made `round` rounds stronger: room hit points and police damage times (3 + round) / 3.
    static LevelData Strengthen(const LevelData& base, int round, int number);
};

}  // namespace cfg
