#include "engine/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioLimiter::AudioLimiter(int sampleRate, float releaseSeconds) : releaseSeconds_(releaseSeconds) {
    SetSampleRate(sampleRate);
}

void AudioLimiter::SetSampleRate(int sampleRate) {
    release_ = 1.0f - std::exp(-1.0f / (releaseSeconds_ * static_cast<float>(std::max(sampleRate, 1))));
}

int64_t AudioLimiter::Process(float* stereo, int frames) {
    int64_t over = 0;
    // Kept as the distance below unity: a gain stepping up towards 1 would stall an ulp short of it.
    float cut = 1.0f - gain_;
    for (int i = 0; i < frames; ++i) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        const float al = std::fabs(l), ar = std::fabs(r);
        over += (al > kCeiling) + (ar > kCeiling);
        cut = cut > 1e-7f ? cut * (1.0f - release_) : 0.0f;
        const float peak = std::max(al, ar);
        if (peak * (1.0f - cut) > kCeiling) cut = 1.0f - kCeiling / peak;
        l *= 1.0f - cut;
        r *= 1.0f - cut;
    }
    gain_ = 1.0f - cut;
    return over;
}

}  // namespace engine
