/*
 * Reads a room's four values from its JSON object through FieldReader and writes them as log text
 * through RecordText.
 */
#include "game/config/RoomData.h"

#include <nlohmann/json.hpp>

#include "game/config/FieldReader.h"
#include "game/config/RecordText.h"

namespace cfg {

// The members have no default values, so each must be set here.
RoomData::RoomData(const nlohmann::json& node)
    : RoomType(FieldReader::Enum<Game::EnumRoomType>(node, "room_type")),
      MaxHp(FieldReader::Int(node, "max_hp")),
      Coin(FieldReader::Int(node, "coin")),
      Energy(FieldReader::Int(node, "energy")) {}

std::string RoomData::ToString() const {
    return RecordText()
        .Field("roomType", RoomType)
        .Field("maxHp", MaxHp)
        .Field("coin", Coin)
        .Field("energy", Energy)
        .Done();
}

}  // namespace cfg
