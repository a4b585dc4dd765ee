#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The default output in float stereo; 0, with SDL's reason in `error`, when none opens.
SDL_AudioDeviceID OpenOutput(AudioMixer& mixer, int& rate, std::string& error) {
    SDL_AudioSpec want{};
    want.freq = SdlAudioDevice::kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = [](void* userdata, uint8_t* stream, int bytes) {
        static_cast<AudioMixer*>(userdata)->Mix(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(2 * sizeof(float)));
    };
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        return 0;
    }
    // Paused until the mixer knows the rate it renders at.
    rate = have.freq;
    mixer.SetOutputRate(rate);
    SDL_PauseAudioDevice(id, 0);
    return id;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer, uint32_t id, int rate, std::string driver)
    : mixer_(mixer), id_(id), rate_(rate), driver_(std::move(driver)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    int rate = 0;
    const SDL_AudioDeviceID id = OpenOutput(mixer, rate, error);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer, id, rate, driver ? driver : "?"));
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Advance(double seconds) {
    if (id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED) LoseOutput();
    if (!silent_) {
        mixer_.ReleaseFinished();
        return;
    }
    // Without an output the mix still moves on in time, so clips end and call back as they would.
    silent_->Advance(seconds);
    sinceRetry_ += seconds;
    if (sinceRetry_ >= kRetrySeconds) Reopen();
}

void SdlAudioDevice::LoseOutput() {
    // Unplugged headphones, a sound server gone, a write that failed: SDL's thread has stopped for good.
    SDL_CloseAudioDevice(id_);
    id_ = 0;
    silent_ = std::make_unique<NullAudioDevice>(mixer_, rate_);
    sinceRetry_ = 0;
    // Once a run: an output that keeps failing right after it opens would say so every few seconds.
    Log::WriteOnce(
        LogLevel::Warning,
        Log::Concat("audio: the sound output was lost; playing silently and trying it again every ",
                    kRetrySeconds, " s"));
}

void SdlAudioDevice::Reopen() {
    sinceRetry_ = 0;
    std::string error;
    int rate = 0;
    const SDL_AudioDeviceID id = OpenOutput(mixer_, rate, error);
    if (id == 0) return;
    id_ = id;
    rate_ = rate;
    silent_.reset();
    Log::WriteOnce(LogLevel::Info, Log::Concat("audio: the sound output is back (", driver_, ")"));
}

}  // namespace engine
