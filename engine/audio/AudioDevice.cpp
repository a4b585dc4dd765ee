/*
 * Picks the output for a mixer, falling back to the null device so that the caller gets one either
 * way.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer, bool headless) {
    if (!headless) {
        std::string error;
        if (auto sdl = SdlAudioDevice::Open(mixer, error)) return sdl;
        Log::Info("audio: no sound output (", error, "); playing silently");
    }
    return std::make_unique<NullAudioDevice>(mixer);
}

// Acts on the calling thread's storage, so the worker must call it itself.
void AudioDevice::ReleaseThreadState() {
    SDL_TLSCleanup();
}

}  // namespace engine
