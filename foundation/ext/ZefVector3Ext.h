#pragma once
#include "engine/core/Math.h"

namespace foundation {

class ZefVector3Ext {
public:
    // Per component: 1 where the component is 0, else 0.
    static engine::Vector3 Mask01(engine::Vector3 a) {
        return {a.x == 0 ? 1.0f : 0.0f, a.y == 0 ? 1.0f : 0.0f, a.z == 0 ? 1.0f : 0.0f};
    }
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
    static engine::Vector3 OnlyX(engine::Vector3 v) { return {v.x, 0, 0}; }
    static engine::Vector3 OnlyY(engine::Vector3 v) { return {0, v.y, 0}; }
    static engine::Vector3 XY2XZ(engine::Vector2 a) { return {a.x, 0, a.y}; }
    // Orders by y, then z, then x: -1, 0 or 1.
    static int CompareToYZX(engine::Vector3 a, engine::Vector3 b) {
        if (a.y != b.y) return a.y < b.y ? -1 : 1;
        if (a.z != b.z) return a.z < b.z ? -1 : 1;
        if (a.x != b.x) return a.x < b.x ? -1 : 1;
        return 0;
    }
};

}  // namespace foundation
