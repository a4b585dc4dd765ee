/*
 * Names the ways a window can appear and gives each one's text, so that 2 reads "UpIn".
 */
#pragma once
// A window's show transition.
#include <string>

namespace ui {

enum class FadeInType : int { None = 0, ScaleIn = 1, UpIn = 2, DownIn = 3, LeftIn = 4, RightIn = 5 };

inline std::string ToString(FadeInType v) {
    switch (v) {
        case FadeInType::None:
            return "None";
        case FadeInType::ScaleIn:
            return "ScaleIn";
        case FadeInType::UpIn:
            return "UpIn";
        case FadeInType::DownIn:
            return "DownIn";
        case FadeInType::LeftIn:
            return "LeftIn";
        case FadeInType::RightIn:
            return "RightIn";
    }
    // Reached only by a value cast from outside 0 to 5: 9 gives "9".
    return std::to_string(static_cast<int>(v));
}

}  // namespace ui
