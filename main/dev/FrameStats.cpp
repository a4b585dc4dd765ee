#include "main/dev/FrameStats.h"

namespace wreckcrew {

void FrameStats::Add(float seconds) {
    seconds_[static_cast<std::size_t>(next_)] = seconds;
    next_ = (next_ + 1) % kFrames;
    if (count_ < kFrames) ++count_;
}

float FrameStats::averageMs() const {
    if (count_ == 0) return 0;
    // Summed afresh each time: a running sum would drift over a long session.
    double sum = 0;
    for (int i = 0; i < count_; ++i) sum += seconds_[static_cast<std::size_t>(i)];
    return static_cast<float>(sum * 1000.0 / count_);
}

float FrameStats::fps() const {
    const float ms = averageMs();
    return ms > 0 ? 1000.0f / ms : 0.0f;
}

}  // namespace wreckcrew
