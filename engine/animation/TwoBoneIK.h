#pragma once
// Analytic inverse kinematics of a two-bone limb (shoulder → elbow → hand).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class TwoBoneIK {
public:
    // Turns `upper` and `lower` so that the limb's end, now at `end` (world), reaches `target`; a target out
    // of reach gets the limb stretched straight towards it. The elbow keeps bending in the plane it bends
    // in now; a straight limb bends in the plane through the target.
    static void Solve(Transform& upper, Transform& lower, Vector3 end, Vector3 target);
};

}  // namespace engine
