// Template text: parsed, checked and, when valid, built and torn down.
#include <cstdint>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto prefab =
        engine::Prefab::Parse(std::string(reinterpret_cast<const char*>(data), size), "Prefabs/Fuzz");
    if (prefab) engine::Instantiate(prefab);
    engine::Runtime::inst().Shutdown();
    return 0;
}
