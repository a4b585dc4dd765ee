// Scene files, loaded the way the game loads them.
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader takes a scene name, so the bytes must first be a file under the resource root.
    fuzz::WriteScratch("Scenes/Fuzz.scene", data, size);
    engine::SceneManager::LoadSceneNow("Fuzz");
    // Ends the scene before the next input in this process.
    engine::Runtime::inst().Shutdown();
    return 0;
}
