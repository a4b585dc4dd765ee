#pragma once
#include "engine/core/Math.h"

namespace foundation {

class ZefRandomExt {
public:
    // A random point inside the box (each coordinate uniform between its minimum and maximum).
    static engine::Vector3 RdmPos(const engine::Bounds& bounds);
};

}  // namespace foundation
