#pragma once
// The process's one mixer and its output device. Audio components reach the mixer here; the runner
// opens the device at start-up and the mix advances once a frame with the frame's real time.
#include <future>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSystem {
public:
    static AudioSystem& inst();
    AudioMixer& mixer() { return mixer_; }
    // Opens the SDL output, or the null device when headless (or when no sound card answers), and
    // registers the per-frame advance. Without Open, playback advances on the null device.
    void Open(bool headless);
    // As Open, but a sound card is opened on a worker thread, since the driver's probing can take a
    // tenth of a second: the null device plays until then, and the first frame that finds the card open
    // switches to it.
    void OpenInBackground(bool headless);
    // Waits for a background open, then closes the output device (its thread stops); playback goes on
    // silently on the null device.
    void Close();
    AudioDevice* device() { return device_.get(); }

private:
    AudioSystem();
    void EnsureFrameHook();
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::future<std::unique_ptr<AudioDevice>> opening_;
    int system_ = 0;
};

}  // namespace engine
