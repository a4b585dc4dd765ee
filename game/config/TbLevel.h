#pragma once
// The level table: every level record in file order and by name.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/config/LevelData.h"

namespace cfg {

class Tables;

class TbLevel {
public:
    // The JSON array of level objects; DataError on any malformed record or a repeated name.
    explicit TbLevel(const nlohmann::json& array);

    const std::map<std::string, std::shared_ptr<LevelData>>& DataMap() const { return _dataMap; }
    const std::vector<std::shared_ptr<LevelData>>& DataList() const { return _dataList; }
    // The record of that name; DataError when there is none.
    const LevelData& Get(const std::string& key) const;
    // The record of that name, or none.
    const LevelData* GetOrDefault(const std::string& key) const;
    const LevelData& operator[](const std::string& key) const { return Get(key); }

    void ResolveRef(const Tables& tables);

private:
    std::map<std::string, std::shared_ptr<LevelData>> _dataMap;
    std::vector<std::shared_ptr<LevelData>> _dataList;
};

}  // namespace cfg
