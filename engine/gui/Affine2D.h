#pragma once
// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Rotations are clockwise on screen (y down).
#include <cmath>

#include "engine/core/Math.h"

namespace engine::gui {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotate(float degrees) {
        const float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // (this * o)(p) = this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // A map that cannot be inverted (a zero scale) inverts to one that sends everything far away, so
    // that nothing under it is hit.
    Affine2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, Mathf::Infinity, Mathf::Infinity};
        const float k = 1.0f / det;
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

}  // namespace engine::gui
