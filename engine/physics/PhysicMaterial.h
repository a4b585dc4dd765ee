#pragma once
// Surface properties of colliders: friction and bounciness, and how they combine with the other side's.
// A resource kind of its own: "<path>.physicmaterial", a JSON object such as
//   { "dynamicFriction": 0.4, "staticFriction": 0.4, "bounciness": 0.2, "frictionCombine": 0,
//   "bounceCombine": 3 }
// where every key is optional. The values are read whenever a contact forms, so edits apply to later
// contacts.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicMaterial : public Asset {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : Asset(std::move(name)) {}

    // Parses material text; none with an error naming `source` and the offending key.
    static std::shared_ptr<PhysicMaterial> Parse(const std::string& text, const std::string& source);

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;  // kept for templates; the solver uses one friction coefficient
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine
