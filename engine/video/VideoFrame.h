#pragma once
// One decoded picture: RGBA8, rows top to bottom, and when it is due on the clip's clock (seconds from
// the first frame of the first pass; later passes of a looping clip carry on from there).
#include <cstdint>
#include <vector>

namespace engine {

struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
