// The analytics log as `wreckcrew events` reads it.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "main/EventsCommand.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    std::filesystem::create_directories(fuzz::Scratch() / "data" / "analytics");
    engine::FileRoots::SetPersistentDataPath(fuzz::Scratch() / "data");
    // The command prints every record; the fuzzer's own output stays readable.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratch("data/analytics/2027-01-01.jsonl", data, size);
    (void)wreckcrew::RunEventsCommand(wreckcrew::Options{});
    return 0;
}
