#pragma once
// A sound held in memory as float samples, loaded from a WAV file or made in code.
// Loadable as a resource ("Sound/button_click" → Sound/button_click.wav). Immutable once made, so the
// audio thread may read it while the main thread holds it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // `samples` are interleaved, `channels` (1 or 2) per frame. Non-finite samples become 0 and the rest are
    // limited to ±1. None, with an error naming the clip, for a channel count or rate out of range or a
    // partial last frame.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);
    // Decodes WAV bytes; a malformed file gives none and an error naming `name` and what is wrong.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);
    // Named after the file's stem.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file);
    // Out of line so that this file, and with it the resource kind ".wav", is linked wherever clips are used.
    ~AudioClip() override;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int64_t samples() const { return static_cast<int64_t>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(static_cast<double>(samples()) / frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(int channels, int frequency, std::vector<float> data);

    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine
