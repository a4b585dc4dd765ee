/*
 * Gives the ad layer one shared vocabulary: enums for what a unit is and how it stands, and
 * strings for events and check results. The channel enum and its name table are tied by position,
 * since ADUtil::Name2AD_CHANNEL casts a table index straight to the enum.
 */
#pragma once
// The ad layer's enumerations and the event names of the ad data collector.
#include <array>

namespace Ad {

// Values must stay gapless and in the order of AD_CHANNEL_NAME. The table has 13 entries, 0 to 12,
// so NONE lies just past its end and must not be used as an index. A new channel needs a table
// entry at its own value, and NONE moves up by one.
enum class AD_CHANNEL {
    GOOGLE = 0,
    HUAWEI = 1,
    MAXAPPLOVIN = 2,
    VIVORPK = 3,
    OPPORPK = 4,
    HUAWEIRPK = 5,
    TIKTOK = 6,
    TOPON = 7,
    MINIGAME = 8,
    OPPOAPK = 9,
    VIVOAPK = 10,
    GDRPK = 11,
    CRAZYLABS = 12,
    NONE = 13,
};

// Indexed by AD_CHANNEL value.
inline constexpr std::array<const char*, 13> AD_CHANNEL_NAME = {
    "admob", "huawei",   "maxapplovin", "vivorpk", "opporpk", "huaweirpk", "tiktok",
    "topon", "minigame", "oppoapk",     "vivoapk", "gdrpk",   "crazylabs"};

// Zero is BANNER, not NONE, so a zero-initialised value reads as a banner.
enum class AD_TYPE {
    BANNER = 0,
    INTERSTITIAL = 1,
    VIDEO = 2,
    NATIVE = 3,
    NATIVE_INTERSTITIAL = 4,
    NATIVE_BANNER = 5,
    NONE = 6
};

enum class AD_UNIT_STATE {
    INIT = 0,
    LOADING = 1,
    LOADED = 2,
    ERROR = 3,
    SHOWUP = 4,
    IMPRESSION = 5,
    CLOSED = 6
};

enum class GROUP_POLICY { NONE = 0, SEQUENCE = 1, DAILY_CNT_LIMIT = 2, END = 3 };

enum class Throttle_Result {
    NONE = 0,
    CD = 1,
    GAME = 2,
    RDM_LIMIT = 3,
    CD_LIMIT = 4,
    GAME_LIMIT = 5,
    NO_AD = 6,
    NO_SUIT = 7
};

struct AD_UNIT_EVT {
    static constexpr const char* REQUEST = "ad_request";
    static constexpr const char* ERROR = "ad_error";
    static constexpr const char* LOADED = "ad_loaded";
    static constexpr const char* SHOWED = "ad_showed";
    static constexpr const char* CLICK = "ad_clicked";
    static constexpr const char* THROTTLE = "ad_throttle";
    static constexpr const char* CLOSE = "ad_close";
    static constexpr const char* CHECK = "ad_check";
    static constexpr const char* PAID = "ad_paid";
    static constexpr const char* SCENE_SHOW = "ad_scene_show";
    static constexpr const char* NATIVE_INTERSTITIAL_TRAP = "ad_native_insert_trap";
};

// What loading a group or a scene found.
struct AdCheckResult {
    // Compare these by content, as GetSceneCheckResult does through std::string; == between two
    // const char pointers compares addresses.
    static constexpr const char* NO_GROUP = "no_group";
    static constexpr const char* EXIST = "exist";
    static constexpr const char* ADD = "add";
    static constexpr const char* CD = "cd";
};

}  // namespace Ad
