#pragma once
// The device of headless runs: mixes what the frame loop's time asks for and throws it away, so that
// positions, ends of clips and "playing" answer as they would through a sound card.
#include <array>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    static constexpr int kDefaultRate = 48000;

    explicit NullAudioDevice(AudioMixer& mixer, int sampleRate = kDefaultRate);
    void Advance(double seconds) override;
    int sampleRate() const override { return rate_; }
    std::string name() const override { return "null"; }

private:
    static constexpr int kBlock = 512;

    AudioMixer& mixer_;
    int rate_;
    double owed_ = 0;  // the part of a frame not yet mixed
};

}  // namespace engine
