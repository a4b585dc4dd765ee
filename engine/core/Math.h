/*
 * Small value types for vectors, rotations, matrices, boxes, rectangles and colours, with the
 * scalar helpers they build on. The arithmetic operators return new values, while the compound
 * assignments change the object in place. Lerp and Slerp clamp t to 0..1 and the Unclamped forms
 * take it as given. Rotations are combined as quaternions and become matrices through TRS; in
 * quaternion and matrix products the right-hand operand acts first. Vectors, quaternions and
 * colours compare with a tolerance, whereas Rect compares exactly. The longer functions are
 * defined in engine/core/Math.cpp.
 */
#pragma once
// Math types of the engine. Left-handed, Y up, +Z forward; angles in degrees at the API.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the gap between floats near 1. It suits tests against zero before
// a division, not comparisons of two ordinary values.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;

// A NaN fails both comparisons and is returned unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends give 0 instead of dividing by zero. The ends may run downwards: a = 10, b = 0, v
    // = 2.5 gives 0.75.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning target itself within the last step prevents overshoot: from 9 towards 10 with
    // maxDelta 3 gives 10. A negative maxDelta moves away from the target.
    return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}
inline float Repeat(float t, float length) {
    // floor rounds towards minus infinity, so negative input wraps upwards: t = -1 with length 3
    // gives 2. The clamp absorbs rounding error at the ends. A length of 0 is not handled, so
    // callers need a positive one.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float Sign(float v) {
    // Zero counts as positive, so the result is never 0.
    return v >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Equal means closer than 1e-5. Such equality is not transitive, so it does not suit hash keys
    // or sorted containers.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of 1e-5 or shorter become zero, so callers can test the result for zero instead
        // of meeting a division by zero.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Implicit, with z set to 0, so a Vector2 can be passed where a Vector3 is expected. The way
    // back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // There is no range check: an index other than 0 or 1 reads z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Equality within 1e-5 of distance, so that round-tripped positions compare equal.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    explicit operator Vector2() const { return {x, y}; }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector shorter than 1e-5 normalises to zero rather than to noise.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b negates the result. With these axes Cross(up,
    // forward) is right, which LookRotation relies on.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may be neither a nor b; Bounds uses this to grow its
    // corners.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // The test for m == 0 guards the division when maxDelta is negative and the points
        // coincide. From the origin towards (10, 0, 0) with maxDelta 3 the result is (3, 0, 0).
        return (m <= maxDelta || m == 0.0f) ? target : cur + d / m * maxDelta;
    }
    static Vector3 Project(Vector3 v, Vector3 n) {
        float s = Dot(n, n);
        // Dividing by the squared length means n need not be a unit vector. For v = (3, 4, 0) and
        // n = (0, 2, 0) the factor is 8 / 4 = 2 and the result (0, 4, 0). A zero n gives zero, so
        // ProjectOnPlane then returns v unchanged.
        return s < Mathf::Epsilon ? zero() : n * (Dot(v, n) / s);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can take the cosine of parallel vectors slightly beyond 1, and acos would then
        // return NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
// Lets vectors be passed straight to the Log calls, whose Concat streams its arguments.
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Under a matrix made by TRS, w = 1 treats v as a point and w = 0 as a direction, since the
    // translation column is multiplied by w.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(Vector4 o) const {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
    // An index other than 0, 1 or 2 reads w.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    explicit operator Vector3() const { return {x, y, z}; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

struct Quaternion {
    // The defaults form the identity rotation, not an all-zero quaternion.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Euler angles in degrees, applied Z first, then X, then Y (about the fixed parent axes).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Rotation whose +Z looks along forward with +Y as close to up as possible; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The conjugate equals the inverse just for unit quaternions, so normalise q first if it may
    // have drifted.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    // Component-wise interpolation, renormalised (shortest way round).
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Normalize(Quaternion q);

    Vector3 eulerAngles() const;  // each in [0, 360)
    Quaternion normalized() const { return Normalize(*this); }
    // a * b turns by b first and then by a, which is why Euler multiplies Y, X, Z to apply Z
    // first. Rounding builds up over long chains of products; normalized brings the length back to
    // 1.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Needs a unit quaternion, otherwise the vector's length changes too. For 90 degrees about Y
    // and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds
    // (0, 0, -1), giving (1, 0, 0).
    Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(q×v) + 2q×(q×v)
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // The dot is signed here, so q and -q compare unequal although they turn vectors alike; Angle
    // reports 0 for that pair.
    bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
};
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

// Column-major 4×4 matrix; m[col][row].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // Empty braces take the member defaults above, so a default-built matrix is the identity and
    // not zero.
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    // Takes row first while m is indexed by column first; mixing the two up transposes the matrix.
    float& at(int row, int col) { return m[col][row]; }
    float at(int row, int col) const { return m[col][row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Treats p as having w = 1 and ignores the bottom row. A matrix from Perspective needs the
    // Vector4 product and a divide by w instead.
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine
    Matrix4x4 inverse() const;
    // Sixteen floats, column after column, with the translation at indices 12 to 14. The pointer
    // is valid as long as the matrix itself.
    const float* data() const { return &m[0][0]; }
};

// An axis-aligned box kept as a centre and half sizes. The constructor and SetSize take the full
// size and halve it: a size of (4, 2, 2) is stored as extents (2, 1, 1).
struct Bounds {
    Vector3 center, extents;
    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // mn must not exceed mx on any axis; a swapped pair gives negative extents, and Contains then
    // rejects all points.
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Grows from the current box, and a default Bounds is a point at the origin. To enclose a set
    // of points, start from the first point rather than from a default box, or the origin is
    // included as well.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    // The two opposite corners suffice, because they hold the extremes on all three axes.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        // Both faces count as inside, unlike Rect::Contains, which leaves out the far edges.
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The near edges are inside and the far ones outside, so a point on the border shared by two
    // adjoining rectangles belongs to one of them. With x = 0 and width = 10, 0 is inside and 10
    // is not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        // The strict comparisons mean that rectangles merely touching at an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // Maps 0..255 to 0..1 without clamping, so values outside that range give channels outside it.
    static Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves out untouched on a malformed text.
    static bool TryParseHtml(const char* text, Color& out);
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is scaled along with the colour channels. The arithmetic does not clamp; ToRGBA8 does
    // so when it packs the bytes.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(Color o) const {
        // The tolerance is far below one byte step, about 0.0039, so colours built from different
        // bytes stay distinct.
        return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f && std::fabs(b - o.b) < 1e-4f &&
               std::fabs(a - o.a) < 1e-4f;
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    uint32_t ToRGBA8() const;
};

}  // namespace engine
