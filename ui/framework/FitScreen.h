#pragma once
// How a window lays itself out on the stage root.
#include <string>

namespace ui {

enum class FitScreen : int { None = 0, Center = 1, FullScreen = 2 };

inline std::string ToString(FitScreen v) {
    switch (v) {
        case FitScreen::None:
            return "None";
        case FitScreen::Center:
            return "Center";
        case FitScreen::FullScreen:
            return "FullScreen";
    }
    return std::to_string(static_cast<int>(v));
}

}  // namespace ui
