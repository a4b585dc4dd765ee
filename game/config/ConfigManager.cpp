/*
 * Loads the level table and keeps one chosen record for its readers. Load() fills either the
 * tables or an error text. CurLevelData() passes through LoadConfig(), which chooses again only
 * after a change of scene, level number, tuning or table. The answer may point into the table, the
 * built endless record or the tuned copy, so a later selection or Reload() can change or free what
 * an earlier reference names.
 */
#include "game/config/ConfigManager.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/config/DataError.h"
#include "game/config/LevelPlan.h"

namespace cfg {

ConfigManager::ConfigManager() {
    Load();
}

void ConfigManager::Load() {
    _tables.reset();
    _loadError.clear();
    _errorReported = false;
    _selected = false;
    // Dropped along with the table, since it may point into it. The level number and the tuning
    // are kept across a reload.
    _curLevelData = nullptr;
    _curLevelName.clear();
    _designedLevels = 0;
    try {
        // A throw here leaves _tables null, which LoadConfig() and Validate() take as the sign to
        // use _loadError.
        _tables = std::make_unique<Tables>(&ConfigManager::Loader);
        _designedLevels = LevelPlan::DesignedCount(_tables->TbLevel());
    } catch (const DataError& e) {
        _loadError = std::string(CONFIG_DIR) + "tblevel: " + e.what();
    } catch (const nlohmann::json::exception& e) {
        _loadError = std::string(CONFIG_DIR) + "tblevel: " + e.what();
    }
}

// Loads at once; only the choice of the record waits for the next read.
void ConfigManager::Reload() {
    Load();
}

nlohmann::json ConfigManager::Loader(const std::string& fileName) {
    const std::string path = std::string(CONFIG_DIR) + fileName;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw DataError("the resource is missing");
    std::string error;
    std::optional<nlohmann::json> j = engine::JsonText::Parse(*text, error);
    if (!j) throw DataError(error);
    return std::move(*j);
}

const LevelData& ConfigManager::CurLevelData() {
    LoadConfig();
    return _curLevelData ? *_curLevelData : _empty;
}

void ConfigManager::LoadConfig() {
    const std::string& name = engine::SceneManager::GetActiveScene().name();
    // Select() divides by a span taken from the designed count, so a count of zero must not reach
    // it.
    const bool numbered = _designedLevels > 0 && name == LEVEL_SCENE;
    // The level number counts only where levels are numbered: going from 3 to 4 in another scene
    // keeps the record.
    if (_selected && name == _selectedForScene && (!numbered || _levelNumber == _selectedForNumber)) return;
    _selected = true;
    _selectedForScene = name;
    _selectedForNumber = _levelNumber;
    _curLevelName = name;
    _curLevelData = nullptr;
    if (!_tables) {
        Unusable(_loadError);
        return;
    }
    if (numbered) {
        _curLevelData = LevelPlan::Select(_tables->TbLevel(), _designedLevels, _levelNumber, _endless);
        if (_curLevelData && !_tuning.IsDefault()) {
            // Works from the unscaled record into a separate copy, so the factors do not compound
            // over repeated selections.
            _tuned = _tuning.Apply(*_curLevelData, _levelNumber);
            _curLevelData = &_tuned;
        }
        if (_curLevelData) {
            _curLevelName = _curLevelData->LevelName;
            return;
        }
    }
    // Reached by scenes that are not numbered and by a numbered selection that found nothing;
    // tuning is not applied here.
    _curLevelData = _tables->TbLevel().GetOrDefault(name);
    if (_curLevelData) return;
    engine::Log::Error("没有找到关卡配置：", name, ", 将使用默认配置");
    _curLevelName = DEFAULT_LEVEL;
    _curLevelData = _tables->TbLevel().GetOrDefault(DEFAULT_LEVEL);
    if (!_curLevelData)
        Unusable(std::string(CONFIG_DIR) + "tblevel: no \"" + DEFAULT_LEVEL + "\" level record");
}

void ConfigManager::SetTuning(const LevelTuning& tuning) {
    if (tuning == _tuning) return;
    _tuning = tuning;
    _selected = false;
}

void ConfigManager::Unusable(const std::string& why) {
    if (!_errorReported) {
        _errorReported = true;
        engine::Log::Error(why);
    }
}

bool ConfigManager::Validate(std::string& error) {
    ConfigManager& m = inst();
    if (!m._tables) {
        error = m._loadError;
        return false;
    }
    if (!m._tables->TbLevel().GetOrDefault(DEFAULT_LEVEL)) {
        error = std::string(CONFIG_DIR) + "tblevel: no \"" + DEFAULT_LEVEL +
                "\" level record (the level of every scene without its own record)";
        return false;
    }
    return true;
}

}  // namespace cfg
