#pragma once
// Keeps a stereo mix inside the ceiling without wrap-around or hard clipping: the gain drops at once to
// what the loudest sample of a frame allows and recovers smoothly afterwards (both channels together,
// so the stereo image stays put).
#include <cstdint>

namespace engine {

class AudioLimiter {
public:
    static constexpr float kCeiling = 0.98f;

    explicit AudioLimiter(int sampleRate, float releaseSeconds = 0.08f);
    void SetSampleRate(int sampleRate);
    // Scales interleaved stereo in place; answers how many samples were above the ceiling before.
    int64_t Process(float* stereo, int frames);
    float gain() const { return gain_; }

private:
    float releaseSeconds_;
    float release_ = 0;  // share of the way back to unity gain per frame
    float gain_ = 1;
};

}  // namespace engine
