#pragma once
#include "engine/core/Math.h"

namespace foundation {

class ZefVector3 {
public:
    // Where value projects onto the line a->b, as a fraction of a->b (not clamped); 0 when a equals b.
    static float InverseLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 value) {
        engine::Vector3 ab = b - a;
        float len2 = engine::Vector3::Dot(ab, ab);
        return len2 == 0 ? 0.0f : engine::Vector3::Dot(value - a, ab) / len2;
    }
};

}  // namespace foundation
