/*
 * Names the ways a window can disappear and gives each one's text; 0 to 5 run parallel to
 * FadeInType, while AlphaOut has no counterpart there.
 */
#pragma once
// A window's hide transition.
#include <string>

namespace ui {

enum class FadeOutType : int {
    None = 0,
    ScaleOut = 1,
    UpOut = 2,
    DownOut = 3,
    LeftOut = 4,
    RightOut = 5,
    AlphaOut = 6
};

inline std::string ToString(FadeOutType v) {
    switch (v) {
        case FadeOutType::None:
            return "None";
        case FadeOutType::ScaleOut:
            return "ScaleOut";
        case FadeOutType::UpOut:
            return "UpOut";
        case FadeOutType::DownOut:
            return "DownOut";
        case FadeOutType::LeftOut:
            return "LeftOut";
        case FadeOutType::RightOut:
            return "RightOut";
        case FadeOutType::AlphaOut:
            return "AlphaOut";
    }
    // Each case returns, so only a value cast from outside 0 to 6 gets here: 7 gives "7".
    return std::to_string(static_cast<int>(v));
}

}  // namespace ui
