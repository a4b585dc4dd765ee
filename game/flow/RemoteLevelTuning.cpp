/*
 * Builds one LevelTuning from remote configuration. Read() takes the SDK's remote config interface
 * and passes it to the overload, which runs each factor through Factor; that helper either keeps
 * the default or lets LevelTuning::Accept judge the fetched number.
 */
#include "game/flow/RemoteLevelTuning.h"

#include <string>

#include "sdk/IZefFirebaseRemoteConfig.h"
#include "sdk/ThirdSDK.h"
#include "startup/RmtCfg.h"
#include "startup/RmtCfgKey.h"

namespace Game {

using app::RmtCfgKey;
using cfg::LevelTuning;

namespace {
double Factor(ThirdInnerSdk::IZefFirebaseRemoteConfig& remote, const char* key, double fallback, double min,
              double max) {
    // Both the plain key and its FormatKey(key, true) form must be missing before the default is
    // taken, so a value stored under just one of them still gets fetched.
    if (!remote.Contains(key) && !remote.Contains(app::RmtCfg::FormatKey(key, true))) return fallback;
    return LevelTuning::Accept(key, app::RmtCfg::FetchRmtValue<double>(remote, key), min, max, fallback);
}
}  // namespace

LevelTuning RemoteLevelTuning::Read() {
    return Read(ThirdSdk::ThirdSDK::inst().GetRemoteConfigInterface());
}

LevelTuning RemoteLevelTuning::Read(ThirdInnerSdk::IZefFirebaseRemoteConfig& remote) {
    // Untouched defaults, read as the fallback of each factor.
    const LevelTuning d;
    constexpr double lo = LevelTuning::kMinScale, hi = LevelTuning::kMaxScale;
    LevelTuning t;
    t.roomHpScale = Factor(remote, RmtCfgKey::LEVEL_ROOM_HP_SCALE, d.roomHpScale, lo, hi);
    // The slope has its own bounds, apart from lo and hi.
    t.roomHpSlope = Factor(remote, RmtCfgKey::LEVEL_ROOM_HP_SLOPE, d.roomHpSlope, LevelTuning::kMinSlope,
                           LevelTuning::kMaxSlope);
    t.policeDamageScale = Factor(remote, RmtCfgKey::LEVEL_POLICE_DAMAGE_SCALE, d.policeDamageScale, lo, hi);
    t.platformSpeedScale =
        Factor(remote, RmtCfgKey::LEVEL_PLATFORM_SPEED_SCALE, d.platformSpeedScale, lo, hi);
    t.platformHpScale = Factor(remote, RmtCfgKey::LEVEL_PLATFORM_HP_SCALE, d.platformHpScale, lo, hi);
    t.coinScale = Factor(remote, RmtCfgKey::LEVEL_COIN_SCALE, d.coinScale, lo, hi);
    return t;
}

}  // namespace Game
