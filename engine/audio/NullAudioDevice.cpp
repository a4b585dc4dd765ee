#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(AudioMixer& mixer, int sampleRate)
    : mixer_(mixer), rate_(std::max(sampleRate, 1)) {
    mixer_.SetOutputRate(rate_);
}

void NullAudioDevice::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) {
        owed_ += seconds * rate_;
        const double whole = std::floor(owed_);
        owed_ -= whole;
        // Nobody listens: voices move on exactly as a device would take them, without rendering.
        for (auto left = static_cast<int64_t>(whole); left > 0; left -= kBlock)
            mixer_.Advance(static_cast<int>(std::min<int64_t>(left, kBlock)));
    }
    mixer_.ReleaseFinished();
}

}  // namespace engine
