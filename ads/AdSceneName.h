#pragma once
// The ad scenes the game asks for; the ad configuration names its scenes with these codes.
namespace Ad {

struct AdSceneName {
    static constexpr const char* SCN_INSERT_START = "scn_insert_start";
    static constexpr const char* SCN_NATIVE_SETTLE = "scn_native_settle";
    static constexpr const char* SCN_BANNER = "scn_banner";
    static constexpr const char* SCN_INSERT_GAME_START = "scn_insert_game_start";
    static constexpr const char* SCN_INSERT_NOCD = "scn_insert_nocd";
    static constexpr const char* SCN_VIDEO_POWER = "scn_video_power";
    static constexpr const char* SCN_VIDEO_HINT = "scn_video_hint";
    static constexpr const char* SCN_VIDEO_TIME = "scn_video_time";
    static constexpr const char* SCN_VIDEO_KEYS = "scn_video_keys";
    static constexpr const char* SCN_VIDEO_RWD = "scn_video_settle";
    static constexpr const char* SCN_VIDEO_HOME_ASK = "scn_video_ask";
};

}  // namespace Ad
