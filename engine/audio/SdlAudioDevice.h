#pragma once
// The sound card through SDL: float stereo, 48000 Hz or what the device prefers; SDL's audio thread pulls
// the mix through the mixer's Mix. An output that is lost (SDL stops its device) is replaced by a silent
// mix in step with the frames and opened again once a few seconds.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kPreferredRate = 48000;
    static constexpr double kRetrySeconds = 2;

    // None, with SDL's reason in `error`, when there is no audio output to open.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // SDL's thread does the mixing; the frame lets go of the clips of finished one-shots and notices a
    // lost output.
    void Advance(double seconds) override;
    bool outputLost() const { return silent_ != nullptr; }
    int sampleRate() const override { return rate_; }
    std::string name() const override { return "SDL " + driver_; }

private:
    SdlAudioDevice(AudioMixer& mixer, uint32_t id, int rate, std::string driver);
    void LoseOutput();
    void Reopen();

    AudioMixer& mixer_;
    uint32_t id_;
    int rate_;
    std::string driver_;
    std::unique_ptr<AudioDevice> silent_;  // while the output is lost
    double sinceRetry_ = 0;
};

}  // namespace engine
