#pragma once
// Where a frame is drawn: a GL framebuffer name (0: the window's back buffer) and its size in pixels.
#include <cstdint>

namespace engine {

struct RenderTarget {
    uint32_t framebuffer = 0;
    int width = 0, height = 0;
};

}  // namespace engine
