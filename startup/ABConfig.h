/*
 * Holds feature switches as static members, so they are read without an object. Most are fixed at
 * compile time.
 */
#pragma once
// The build's feature switches.
namespace app {

class ABConfig {
public:
    static constexpr bool PLAY_VIDEO_ON_140_CONTINUE = false;
    static constexpr bool PRELOAD_AUTO_JOIN = false;
    static constexpr bool FREE_INIT_PICTURE = true;
    static constexpr bool USE_CIRRUS = true;
    static constexpr bool CLT_ENTER_IN_MINE = false;
    static constexpr int INIT_COIN_CNT = 125;
    static constexpr bool NEED_VIDEO_4_DAILY = true;
    static constexpr bool MULTI_FREE_TYR_SUB = false;
    static constexpr bool USE_LOCAL_PICTURE = true;
    static constexpr bool ANDROID_HIDE_WEEK_SUB = false;
    static constexpr bool USE_SHARE = false;
    static constexpr bool USE_EXCLUSIVE_SETTLE = true;
    // This and the next three switches are not constexpr and can be changed at run time.
    // PreloadInit reads USE_BANNER once its package has loaded, so a later change does not affect
    // that choice.
    static inline bool USE_BANNER = true;
    static inline bool HIDE_KEY_IN_CORRECT = true;
    static inline bool JOIN_GAME_ON_FIRST_INSTALL = true;
    static inline bool USE_SMOOTHING_LEVEL_DIFF = false;
    static constexpr bool USE_CHALLENGE_MODE = true;

    static void Init() {}
};

}  // namespace app
