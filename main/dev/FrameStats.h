#pragma once
// Frame times of the last frames, for the development overlay's frame-time and fps figures.
#include <array>
#include <cstddef>

namespace wreckcrew {

class FrameStats {
public:
    static constexpr int kFrames = 60;

    void Add(float seconds);
    // Averages over the frames recorded so far (at most the last kFrames); 0 before the first.
    float averageMs() const;
    float fps() const;

private:
    std::array<float, kFrames> seconds_{};
    int next_ = 0;
    int count_ = 0;
};

}  // namespace wreckcrew
