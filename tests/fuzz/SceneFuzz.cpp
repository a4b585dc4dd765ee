// Scene text, parsed, checked and built the way the game loads a scene file (from memory, so that no
// file is written per input).
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::SceneManager::LoadSceneText("Fuzz", text, "Scenes/Fuzz.scene");
    engine::Runtime::inst().Shutdown();
    return 0;
}
