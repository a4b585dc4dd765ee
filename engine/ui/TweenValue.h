#pragma once
// Up to four floats a tween interpolates (a number, a point, a colour).
#include "engine/core/Math.h"

namespace engine::ui {

struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    TweenValue() = default;
    explicit TweenValue(float v) : x(v) {}
    explicit TweenValue(Vector2 v) : x(v.x), y(v.y) {}
    explicit TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    Vector2 vec2() const { return {x, y}; }
    Color color() const { return {x, y, z, w}; }
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        TweenValue v;
        v.x = a.x + (b.x - a.x) * t;
        v.y = a.y + (b.y - a.y) * t;
        v.z = a.z + (b.z - a.z) * t;
        v.w = a.w + (b.w - a.w) * t;
        return v;
    }
};

}  // namespace engine::ui
