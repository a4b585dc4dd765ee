/*
 * Turns the JSON text of a room table into an asset and finds templates in it by room type.
 * Parsing is all or nothing: the first bad entry logs an error and gives a null pointer, so a
 * parsed table holds a loaded template in each entry.
 */
#include "game/building/RoomConfigSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Game {

std::shared_ptr<RoomConfigSO> RoomConfigSO::Parse(const std::string& text, const std::string& source) {
    auto fail = [&](const std::string& where, const std::string& what) {
        engine::Log::Error(source, ": ", where, ": ", what);
        return std::shared_ptr<RoomConfigSO>();
    };
    std::string why;
    std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text, why);
    if (!parsed) return fail("document", why);
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return fail("document", "a JSON object is expected");
    auto list = j.find("_lstRoomConfig");
    if (list == j.end() || !list->is_array()) return fail("_lstRoomConfig", "a list is expected");
    std::vector<RoomConfig> configs;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "_lstRoomConfig[" + std::to_string(i) + "]";
        const nlohmann::json& e = (*list)[i];
        int32_t type = 0;
        // The order of the tests matters: operator[] with a missing key is undefined on a const
        // JSON object, so contains comes first. Both 1.0 and "1" are refused, as neither is stored
        // as an integer.
        if (!e.is_object() || !e.contains("type") || !e["type"].is_number_integer() ||
            !engine::JsonText::Number(e["type"], type))
            return fail(at, "needs a numeric \"type\"");
        if (!e.contains("prefab") || !e["prefab"].is_string()) return fail(at, "needs a \"prefab\" path");
        RoomConfig c;
        c.type = static_cast<EnumRoomType>(type);
        const std::string path = e["prefab"].get<std::string>();
        c.prefab = engine::Resources::Load<engine::Prefab>(path);
        if (!c.prefab) return fail(at, "template \"" + path + "\" not found");
        configs.push_back(std::move(c));
    }
    return std::make_shared<RoomConfigSO>(std::move(configs));
}

// The result points into the table's own vector, so it is valid only while the table lives.
const RoomConfig* RoomConfigSO::GetConfig(EnumRoomType type) const {
    for (const RoomConfig& c : _lstRoomConfig)
        if (c.type == type) return &c;
    return nullptr;
}

namespace {
// The constant exists for its initializer, which registers the kind during static initialization.
const bool kRoomConfigKind = [] {
    engine::Resources::RegisterTextKind<RoomConfigSO>({".roomconfig"}, engine::Resources::ParseSource::Path);
    return true;
}();
}  // namespace

}  // namespace Game
