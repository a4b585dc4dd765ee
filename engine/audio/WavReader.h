#pragma once
// Decodes RIFF/WAVE files: 16-bit PCM or 32-bit float samples, mono or stereo, any sample rate.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The samples as the file stores them, interleaved, `channels` values per frame: exactly one of the two
// holds them (a 16-bit step s stands for s / 32768), so that a clip keeps 16-bit sound without a float
// copy twice its size on the way.
struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<int16_t> pcm16;  // from 16-bit PCM
    std::vector<float> floats;   // from 32-bit float, as they are (not limited)
};

class WavReader {
public:
    // None when the bytes are not a readable WAV; `error` then says what is wrong and where (byte offset).
    static std::optional<WavData> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
