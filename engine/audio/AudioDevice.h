#pragma once
// Where the mix goes: a sound card (SDL) or nowhere (headless runs). Either way the frame loop calls
// Advance once a frame, so that playback moves on in step with the run.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // The SDL output unless `headless`; when it cannot be opened (no sound card), the null device with an
    // info line saying why. The mixer must outlive the device; its output rate is set to the device's.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer, bool headless);
    // Frees what SDL keeps for a worker thread that called Open; call it before the thread ends.
    static void ReleaseThreadState();

    // Main thread, once a frame, with the frame's real (unscaled) seconds.
    virtual void Advance(double seconds) = 0;
    virtual int sampleRate() const = 0;
    virtual std::string name() const = 0;
};

}  // namespace engine
