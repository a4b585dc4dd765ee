#pragma once
// Remote-configuration keys of the game.
namespace app {

class RmtCfgKey {
public:
    // The advertising configuration.
    static constexpr const char* AD_CFG = "Ad_Cfg_V1";
};

}  // namespace app
