#pragma once
// The size of the game's screen in pixels, set by the window (or the headless defaults 540 × 960), its
// density and the safe area free of cut-outs (the whole screen unless set).
#include "engine/core/Math.h"

namespace engine {

struct ScreenState {
    int width = 540, height = 960;
    float dpi = 160.0f;
    bool hasSafeArea = false;
    Rect safeArea;
};

class Screen {
public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    static float dpi() { return s_.dpi; }
    static Rect safeArea();

    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_.dpi = dpi > 0 ? dpi : s_.dpi; }
    static void SetSafeArea(Rect area);
    static void Reset() { s_ = ScreenState{}; }

private:
    static inline ScreenState s_{};
};

}  // namespace engine
