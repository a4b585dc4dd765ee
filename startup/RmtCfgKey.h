#pragma once
// Remote-configuration keys of the game.
namespace app {

class RmtCfgKey {
public:
    // The advertising configuration.
    static constexpr const char* AD_CFG = "Ad_Cfg_V1";
    // Factors on the level plan (numbers; see docs/BALANCE.md).
    static constexpr const char* LEVEL_ROOM_HP_SCALE = "Level_Room_Hp_Scale";
    static constexpr const char* LEVEL_ROOM_HP_SLOPE = "Level_Room_Hp_Slope";
    static constexpr const char* LEVEL_POLICE_DAMAGE_SCALE = "Level_Police_Damage_Scale";
    static constexpr const char* LEVEL_PLATFORM_SPEED_SCALE = "Level_Platform_Speed_Scale";
    static constexpr const char* LEVEL_PLATFORM_HP_SCALE = "Level_Platform_Hp_Scale";
    static constexpr const char* LEVEL_COIN_SCALE = "Level_Coin_Scale";
};

}  // namespace app
