// Any bytes through the replay reader: it refuses them with a place named, never crashes or over-allocates.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "main/replay/ReplayFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wreckcrew::Replay replay;
    std::string error;
    // What reads back must write back to the same run.
    if (wreckcrew::ReplayFile::Decode(bytes, replay, error)) {
        wreckcrew::Replay again;
        if (!wreckcrew::ReplayFile::Decode(wreckcrew::ReplayFile::Encode(replay), again, error) ||
            !(again == replay))
            __builtin_trap();
    }
    return 0;
}
