/*
 * Holds four plain values read from one JSON object.
 */
#pragma once
// One room of a level's building.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/config/Enums.h"

namespace cfg {

class Tables;

class RoomData {
public:
    static constexpr int32_t __ID__ = -109157563;

    explicit RoomData(const nlohmann::json& node);

    int32_t GetTypeId() const { return __ID__; }
    // Empty because a room holds nothing that points into another table.
    void ResolveRef(const Tables&) {}
    std::string ToString() const;

    // No defaults here: the JSON constructor sets all four.
    Game::EnumRoomType RoomType;
    int32_t MaxHp;
    int32_t Coin;
    int32_t Energy;
};

}  // namespace cfg
