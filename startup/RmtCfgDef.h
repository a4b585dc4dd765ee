#pragma once
// The game's built-in defaults of its remote-configuration keys, installed once at start-up.
#include <optional>
#include <string>

#include "sdk/RemoteConfigValue.h"

namespace app {

class RmtCfgDef {
public:
    static constexpr const char* AD_CFG_RESOURCE = "cfg/AdCfg";

    // Once per process; a missing "cfg/AdCfg" is an error and leaves the defaults uninstalled.
    static void InitDefault();
    // The text of "cfg/AdCfg"; empty when the resource is missing.
    static std::string ReadAdDefaultCfg();

    // None until InitDefault.
    static inline std::optional<ThirdSdk::RemoteConfigDict> defaultCfg;
    static inline std::string AdCfgDefault;
};

}  // namespace app
