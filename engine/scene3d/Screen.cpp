#include "engine/scene3d/Screen.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace engine {

Rect Screen::safeArea() {
    // Computed on each call, so until an area is set the result follows every SetSize.
    if (!s_.hasSafeArea) return Rect(0, 0, static_cast<float>(s_.width), static_cast<float>(s_.height));
    return s_.safeArea;
}

void Screen::SetSize(int width, int height) {
    s_.width = std::max(width, 1);
    s_.height = std::max(height, 1);
}

void Screen::SetSafeArea(Rect area) {
    s_.safeArea = area;
    s_.hasSafeArea = true;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&Screen::Reset);
}  // namespace

}  // namespace engine
