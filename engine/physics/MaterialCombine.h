#pragma once
// Friction and bounciness of a contact from the two colliders' physics materials, set by Bullet's
// contact-added hook on every new contact point (so each collider of a body keeps its own material).
// Contacts of round shapes also get a slight rolling resistance (see the source for why).
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class MaterialCombine {
public:
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
    // Hooks the combination into Bullet; bodies and colliders opt in with CF_CUSTOM_MATERIAL_CALLBACK.
    static void Install();
    static void Uninstall();
};

}  // namespace engine
