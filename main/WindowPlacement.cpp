/*
 * Carries the window's size and fullscreen choice between runs through PlayerPrefs. Both
 * directions apply the same inclusive side limits, so a size written by Remember passes the check
 * in Remembered.
 */
#include "main/WindowPlacement.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/OsWindow.h"

namespace wreckcrew {
namespace {
// Leaves `side` untouched unless it returns true. A missing key fails silently, as on a first run;
// only a stored value outside the limits is logged.
bool ReadSide(const char* key, int& side) {
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    const int v = engine::PlayerPrefs::GetInt(key, 0);
    if (v < WindowPlacement::kMinSide || v > WindowPlacement::kMaxSide) {
        engine::Log::Warning("preferences: \"", key, "\" is ", v, ", not a window side (",
                             WindowPlacement::kMinSide, "..", WindowPlacement::kMaxSide,
                             "); the window opens at its default size");
        return false;
    }
    side = v;
    return true;
}
}  // namespace

WindowPlacement WindowPlacement::Remembered(WindowPlacement defaults) {
    WindowPlacement p = defaults;
    int w = 0, h = 0;
    // Both sides or neither: half a remembered size would give a shape the player never chose.
    if (ReadSide(kWidthKey, w) && ReadSide(kHeightKey, h)) {
        p.width = w;
        p.height = h;
    }
    // Read apart from the size: a stored 1280 by 20 falls back to the default size but still keeps
    // the stored fullscreen choice.
    p.fullscreen = engine::PlayerPrefs::GetInt(kFullscreenKey, defaults.fullscreen ? 1 : 0) != 0;
    return p;
}

void WindowPlacement::Remember(const engine::OsWindow& window) {
    const engine::WindowSize size = window.windowedSize();
    // A size outside the limits is not written, so the last good one stays stored.
    if (size.width >= kMinSide && size.width <= kMaxSide && size.height >= kMinSide &&
        size.height <= kMaxSide) {
        engine::PlayerPrefs::SetInt(kWidthKey, size.width);
        engine::PlayerPrefs::SetInt(kHeightKey, size.height);
    }
    engine::PlayerPrefs::SetInt(kFullscreenKey, window.fullscreen() ? 1 : 0);
}

}  // namespace wreckcrew
