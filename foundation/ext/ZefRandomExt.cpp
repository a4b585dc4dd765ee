/*
 * Picks a point in a box by drawing the coordinates separately, in the fixed order x, y, z.
 */
#include "foundation/ext/ZefRandomExt.h"

#include "engine/core/Random.h"

namespace foundation {

engine::Vector3 ZefRandomExt::RdmPos(const engine::Bounds& bounds) {
    engine::Vector3 lo = bounds.min(), hi = bounds.max();
    float x = engine::Random::Range(lo.x, hi.x);
    float y = engine::Random::Range(lo.y, hi.y);
    float z = engine::Random::Range(lo.z, hi.z);
    return {x, y, z};
}

}  // namespace foundation
