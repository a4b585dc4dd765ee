#pragma once
// The level plan's factors from remote configuration (remote_config.json or the remote URL, the
// platform variant first): a key that is absent keeps its default, one out of range is refused with a
// warning.
#include "game/config/LevelTuning.h"

namespace ThirdInnerSdk {
class IZefFirebaseRemoteConfig;
}

namespace Game {

class RemoteLevelTuning {
public:
    static cfg::LevelTuning Read();
    static cfg::LevelTuning Read(ThirdInnerSdk::IZefFirebaseRemoteConfig& remote);
};

}  // namespace Game
