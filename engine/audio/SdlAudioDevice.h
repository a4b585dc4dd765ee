#pragma once
// The sound card through SDL: float stereo, 48000 Hz or what the device prefers; SDL's audio thread pulls
// the mix through the mixer's Mix.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kPreferredRate = 48000;

    // None, with SDL's reason in `error`, when there is no audio output to open.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // SDL's thread does the mixing; the frame only lets go of the clips of finished one-shots.
    void Advance(double seconds) override;
    int sampleRate() const override { return rate_; }
    std::string name() const override { return "SDL " + driver_; }

private:
    SdlAudioDevice(AudioMixer& mixer, uint32_t id, int rate, std::string driver);
    static void Pull(void* mixer, uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    uint32_t id_;
    int rate_;
    std::string driver_;
};

}  // namespace engine
