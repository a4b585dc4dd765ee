#pragma once
// Access point of the level table: reads "Configs/tblevel" once, on first use, and answers the record
// of the active scene (the "Default" record for scenes without one of their own). A table that designs
// levels ("Level1" ..., see LevelPlan) gives the level scene the record of the level number instead.
//
// A table that cannot serve (missing, malformed, or without "Default") is a fatal data error: the
// executable asks Validate() before the first scene starts and stops with its one line. Readers that
// get there anyway receive an empty level, and the fault is logged once.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "foundation/core/SingletonBase.h"
#include "game/config/LevelData.h"
#include "game/config/LevelTuning.h"
#include "game/config/Tables.h"

namespace cfg {

class ConfigManager : public foundation::SingletonBase<ConfigManager> {
public:
    static constexpr const char* CONFIG_DIR = "Configs/";
    static constexpr const char* DEFAULT_LEVEL = "Default";
    // The scene that plays the numbered levels.
    static constexpr const char* LEVEL_SCENE = "Game";

    // The current level's record; chosen again whenever the active scene or the level number changed.
    const LevelData& CurLevelData();
    // The level number the level scene plays (the game manager's count).
    void SelectLevelNumber(int number) { _levelNumber = number; }
    // Factors on the numbered levels' records (a live game's tuning); chosen again on the next read.
    void SetTuning(const LevelTuning& tuning);
    void LoadConfig();
    // The JSON document of the text resource "Configs/" + fileName; DataError when absent or malformed.
    static nlohmann::json Loader(const std::string& fileName);

    // Start-up check: false, with one line naming the file and the place, when the table is unusable.
    static bool Validate(std::string& error);

    // Null when the table failed to load.
    const Tables* tables() const { return _tables.get(); }
    // Reads the table again on the next access (after the resource root changed).
    void Reload();

private:
    friend class foundation::SingletonBase<ConfigManager>;
    ConfigManager();
    void Load();
    void Unusable(const std::string& why);

    std::unique_ptr<Tables> _tables;
    const LevelData* _curLevelData = nullptr;
    std::string _curLevelName;
    // The scene whose record was last chosen: the selection runs once per scene, also after a fallback.
    std::string _selectedForScene;
    int _selectedForNumber = 0;
    bool _selected = false;
    int _levelNumber = 1;
    // How many levels the table designs; 0 selects by the scene's name only.
    int _designedLevels = 0;
    // The record of a level number past the designed ones.
    LevelData _endless;
    LevelTuning _tuning;
    // The numbered record with the tuning applied.
    LevelData _tuned;
    std::string _loadError;
    bool _errorReported = false;
    LevelData _empty;
};

}  // namespace cfg
