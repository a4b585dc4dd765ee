/*
 * Turns a JSON array into shared level records, kept in a list in file order and in a map by name.
 * Construction stops at the first bad record, so a finished table is complete and its names are
 * unique. Lookups go through the map, while ResolveRef walks the list.
 */
#include "game/config/TbLevel.h"

#include <nlohmann/json.hpp>

#include "game/config/DataError.h"
#include "game/config/FieldReader.h"

namespace cfg {

TbLevel::TbLevel(const nlohmann::json& array) {
    if (!array.is_array()) throw DataError("expected an array of levels, found " + FieldReader::Shown(array));
    _dataList.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        std::string at = "record " + std::to_string(i);
        const nlohmann::json& node = array[i];
        FieldReader::RequireObject(node, at);
        auto name = node.find("level_name");
        // The name joins the error location only if it is a string; otherwise the index alone
        // identifies the record.
        if (name != node.end() && name->is_string()) at += " (\"" + name->get<std::string>() + "\")";
        std::shared_ptr<LevelData> level;
        try {
            level = std::make_shared<LevelData>(node);
        } catch (const DataError& e) {
            throw e.Within(at);
        }
        // The map takes a copy of the pointer, so level is still valid for the message and for the
        // list below.
        if (!_dataMap.emplace(level->LevelName, level).second)
            throw DataError(at + ": level_name: a second level named \"" + level->LevelName + "\"");
        _dataList.push_back(std::move(level));
    }
}

const LevelData& TbLevel::Get(const std::string& key) const {
    const LevelData* d = GetOrDefault(key);
    if (!d) throw DataError("no level named \"" + key + "\"");
    return *d;
}

const LevelData* TbLevel::GetOrDefault(const std::string& key) const {
    auto it = _dataMap.find(key);
    return it == _dataMap.end() ? nullptr : it->second.get();
}

void TbLevel::ResolveRef(const Tables& tables) {
    for (auto& d : _dataList) d->ResolveRef(tables);
}

}  // namespace cfg
