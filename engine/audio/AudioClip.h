#pragma once
// A sound held in memory, loaded from a WAV file or made in code: as 16-bit steps when every sample is
// one (a clip read from 16-bit PCM, half the memory of floats), as float samples otherwise.
// Loadable as a resource ("Sound/button_click" → Sound/button_click.wav). Immutable once made, so the
// audio thread may read it while the main thread holds it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

struct WavData;

class AudioClip : public Asset {
public:
    // `samples` are interleaved, `channels` (1 or 2) per frame. Non-finite samples become 0 and the rest are
    // limited to ±1. None, with an error naming the clip, for a channel count or rate out of range or a
    // partial last frame.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);
    // Decodes WAV bytes; a malformed file gives none and an error naming `name` and what is wrong.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);
    // A decoded file's samples (`WavReader`), kept as the file holds them when they are 16-bit.
    static std::shared_ptr<AudioClip> FromWavData(std::string name, WavData wav);
    // Named after the file's stem.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file);
    // Out of line so that this file, and with it the resource kind ".wav", is linked wherever clips are used.
    ~AudioClip() override;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int64_t samples() const { return frames_; }
    float length() const { return static_cast<float>(static_cast<double>(samples()) / frequency_); }
    // Exactly one of the two holds the clip's interleaved samples; a 16-bit step s stands for s / 32768.
    std::span<const int16_t> pcm16() const { return pcm16_; }
    std::span<const float> floats() const { return floats_; }
    // Every sample at full scale ±1, whichever way the clip holds them.
    std::vector<float> Samples() const;

private:
    AudioClip(int channels, int frequency, std::vector<float> samples);
    AudioClip(int channels, int frequency, std::vector<int16_t> pcm16);

    int channels_;
    int frequency_;
    int64_t frames_;
    std::vector<int16_t> pcm16_;
    std::vector<float> floats_;
};

}  // namespace engine
