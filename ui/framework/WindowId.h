#pragma once
// The window ids. Their names also appear in log lines, in the active UI state and in the run report.
#include <cstdint>
#include <string>

namespace ui {

enum class WindowId : int32_t {
    FULL_ROOT = 0,
    PRELOAD = 1,
    GAME_MAIN = 2,
    LEVEL_FAIL = 3,
    LEVEL_FINISH = 4,
    ASK = 5,
    CONFIRM = 6,
    FLASH_TIP = 7,
    WIN_SWEEP = 8,
    LOBBY = 9,
    GAME_PLAY = 10,
    DIFF_SETTLE = 11,
    DIFF_FAIL = 12,
    PAUSE = 13,
    SETTING = 14,
    MAIN = 15,
    BOXS_RWD = 16,
    RATE_US = 17,
    FULL_TIPS = 18,
    TOUCH_BLOCK = 19,
    MORE_COIN_ASK = 20,
};

// "GAME_MAIN" for WindowId::GAME_MAIN; the number for a value outside the ids.
std::string ToString(WindowId id);

}  // namespace ui
