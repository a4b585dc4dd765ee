#pragma once
// The table from room type to room template: a resource of its own kind (".roomconfig"), e.g.
//   { "_lstRoomConfig": [ { "type": 0, "prefab": "Prefabs/Rooms/BaseRoom" }, ... ] }
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Prefab.h"
#include "game/config/Enums.h"

namespace Game {

struct RoomConfig {
    EnumRoomType type = EnumRoomType::Base;
    std::shared_ptr<engine::Prefab> prefab;
};

class RoomConfigSO : public engine::Asset {
public:
    explicit RoomConfigSO(std::vector<RoomConfig> configs) : _lstRoomConfig(std::move(configs)) {}
    // None, with an error naming `source` and the entry, when the text is malformed or a template
    // is missing.
    static std::shared_ptr<RoomConfigSO> Parse(const std::string& text, const std::string& source);

    // The first entry of that type, or none.
    const RoomConfig* GetConfig(EnumRoomType type) const;
    const std::vector<RoomConfig>& configs() const { return _lstRoomConfig; }

private:
    std::vector<RoomConfig> _lstRoomConfig;
};

}  // namespace Game
