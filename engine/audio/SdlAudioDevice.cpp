/*
 * Opens SDL's default output and has SDL's audio thread pull sound straight from the mixer. Open
 * takes one reference on SDL's audio subsystem and passes it to the device, whose destructor gives
 * it back.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace engine {

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer, uint32_t id, int rate, std::string driver)
    : mixer_(mixer), id_(id), rate_(rate), driver_(std::move(driver)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioDevice::Pull;
    // The callback gets the mixer itself, as the device object does not exist yet.
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // Only the rate and buffer size may differ from the request; SDL converts the rest, so Pull
    // can count on float stereo.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        // No device was made whose destructor would balance the init above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Paused until the mixer knows the rate it renders at.
    mixer.SetOutputRate(have.freq);
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device =
        std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer, id, have.freq, driver ? driver : "?"));
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(id_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* mixer, uint8_t* stream, int bytes) {
    // A stereo frame is two floats, 8 bytes: a 4096-byte buffer asks for 512 frames.
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioDevice::Advance(double) {
    mixer_.ReleaseFinished();
}

}  // namespace engine
