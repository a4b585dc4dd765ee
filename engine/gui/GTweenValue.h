#pragma once
// Up to four floats a tween interpolates (a number, a point, a colour).
#include "engine/core/Math.h"

namespace engine::gui {

struct GTweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    GTweenValue() = default;
    explicit GTweenValue(float v) : x(v) {}
    explicit GTweenValue(Vector2 v) : x(v.x), y(v.y) {}
    explicit GTweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    Color color() const { return {x, y, z, w}; }
    static GTweenValue Lerp(const GTweenValue& a, const GTweenValue& b, float t) {
        GTweenValue v;
        v.x = a.x + (b.x - a.x) * t;
        v.y = a.y + (b.y - a.y) * t;
        v.z = a.z + (b.z - a.z) * t;
        v.w = a.w + (b.w - a.w) * t;
        return v;
    }
};

}  // namespace engine::gui
