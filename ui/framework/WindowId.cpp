/*
 * Turns a window id into its text by using the id's number as an index into a name table.
 */
#include "ui/framework/WindowId.h"

#include <array>
#include <string_view>

namespace ui {

std::string ToString(WindowId id) {
    // Entries follow the enum's numbers: 2 gives "GAME_MAIN", while 21 or -1 falls through to the
    // plain number.
    static constexpr std::array<std::string_view, 21> kNames{
        "FULL_ROOT", "PRELOAD",   "GAME_MAIN", "LEVEL_FAIL", "LEVEL_FINISH", "ASK",         "CONFIRM",
        "FLASH_TIP", "WIN_SWEEP", "LOBBY",     "GAME_PLAY",  "DIFF_SETTLE",  "DIFF_FAIL",   "PAUSE",
        "SETTING",   "MAIN",      "BOXS_RWD",  "RATE_US",    "FULL_TIPS",    "TOUCH_BLOCK", "MORE_COIN_ASK"};
    auto i = static_cast<int32_t>(id);
    if (i >= 0 && static_cast<size_t>(i) < kNames.size()) return std::string(kNames[static_cast<size_t>(i)]);
    return std::to_string(i);
}

}  // namespace ui
