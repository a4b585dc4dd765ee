#pragma once
// Decodes RIFF/WAVE files: 16-bit PCM or 32-bit float samples, mono or stereo, any sample rate.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;  // interleaved, `channels` values per frame, full scale ±1
};

class WavReader {
public:
    // None when the bytes are not a readable WAV; `error` then says what is wrong and where (byte offset).
    static std::optional<WavData> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
