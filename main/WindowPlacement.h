#pragma once
// Where the game's window opens: the size and the fullscreen choice the player left, kept in the
// preferences.
namespace engine {
class OsWindow;
}

namespace wreckcrew {

struct WindowPlacement {
    static constexpr const char* kWidthKey = "window_width";
    static constexpr const char* kHeightKey = "window_height";
    static constexpr const char* kFullscreenKey = "window_fullscreen";
    static constexpr int kMinSide = 64, kMaxSide = 8192;

    int width = 540, height = 960;
    bool fullscreen = false;

    // The remembered placement over `defaults`; a stored value out of range is reported and left out.
    static WindowPlacement Remembered(WindowPlacement defaults);
    // Keeps the window's size out of fullscreen and whether it is fullscreen.
    static void Remember(const engine::OsWindow& window);
};

}  // namespace wreckcrew
