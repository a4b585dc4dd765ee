// WAV bytes through the decoder.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/WavReader.h"

// A failed decode is a normal outcome, so its message is dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)engine::WavReader::Decode(std::span<const uint8_t>(data, size), error);
    return 0;
}
