// The small asset readers (materials, physics materials, clips, controllers, room configs); the first
// byte picks the reader.
#include <cstdint>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene3d/Material.h"
#include "fuzz/FuzzSupport.h"
#include "game/building/RoomConfigSO.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // Called for its side effect: the first call creates the scratch folder and makes it the
    // resource path.
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no reader to pick, and size - 1 below would wrap around.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Each byte value maps to a reader: 7 % 5 is 2, the animation clip. A new reader needs a
    // larger divisor, which changes what saved inputs select.
    switch (data[0] % 5) {
        case 0:
            (void)engine::Material::Parse(text, "Materials/Fuzz");
            break;
        case 1:
            (void)engine::PhysicMaterial::Parse(text, "Physics/Fuzz");
            break;
        case 2:
            (void)engine::AnimationClip::Parse(text, "Animations/Fuzz");
            break;
        case 3:
            (void)engine::AnimatorController::Parse(text, "Animations/Fuzz");
            break;
        default:
            (void)Game::RoomConfigSO::Parse(text, "Configs/Fuzz");
            break;
    }
    return 0;
}
