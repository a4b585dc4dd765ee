/*
 * Writes and reads joint limit and spring settings through one archive call per field, under fixed
 * key names.
 */
#include "engine/physics/JointLimits.h"

#include "engine/core/Archive.h"

namespace engine {

void SoftJointLimit::Serialize(Archive& a) {
    a("limit", limit);
    a("bounciness", bounciness);
    a("contactDistance", contactDistance);
}

void SoftJointLimitSpring::Serialize(Archive& a) {
    a("spring", spring);
    a("damper", damper);
}

}  // namespace engine
