/*
 * Builds and interpolates rotations, converts them to and from angles and directions, and does the
 * 4×4 matrix work and colour packing. Rotations made from axes, angles or directions come out as
 * unit quaternions, which the interpolation and the matrix code expect. A zero axis, a zero
 * direction or a singular matrix gets a fixed result, identity or the zero matrix, rather than a
 * division by zero. The functions share no state.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace engine {

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized returns exact zero for a very short axis, so the exact comparison is enough.
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion holds half the angle: 90 degrees about Y gives h = 45 degrees and (0, 0.707, 0,
    // 0.707).
    float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Most templates' objects are not turned: the same identity the products below give, without their
    // sines and cosines (a negative zero goes the long way, which keeps the sign its products give).
    if (ex == 0.0f && ey == 0.0f && ez == 0.0f && !std::signbit(ex) && !std::signbit(ey) && !std::signbit(ez))
        return identity();
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the square root for a component that is large enough to divide by; s is
    // four times that component. A half turn about Y has trace -1 and w = 0, so the first branch
    // would divide by zero; the m11 branch gets s = 4 and y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Forward parallel to up: any perpendicular right will do.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3::forward() : Vector3::right(), f);
    }
    r = r.normalized();
    // f and r are perpendicular unit vectors, so u is already of unit length.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // For opposite directions the cross product vanishes and gives no axis. Any axis perpendicular
    // to a will do; up replaces right when a lies almost along X.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos, which is the half-angle quaternion up
    // to scale, so no trigonometry is needed. From right to up gives (0, 0, 1, 1), normalised to
    // 90 degrees about Z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q, the same rotation, zero degrees apart. The cap at 1 keeps
    // acos in its domain, and rotations closer than about 0.16 degrees report exactly 0.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating b keeps its rotation but picks the shorter arc.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations make sin(theta) tend to zero below, so they are blended linearly. This
    // also keeps a dot rounded above 1 away from acos.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target. Otherwise, with 90 degrees to go
    // and maxDegrees 30, t is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float m00 = 1 - 2 * (yy + zz), m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (xx + zz), m12 = 2 * (q.y * q.z - q.w * q.x);
    float m20 = 2 * (q.x * q.z - q.w * q.y), m22 = 1 - 2 * (xx + yy);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With X at plus or minus 90 degrees, Y and Z turn about the same axis and cannot be told
        // apart; Z is set to 0 and Y carries the whole turn.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Maps -90 to 270, and turns values a hair below 360 into 0 so that a tiny negative angle
        // does not read as almost a full turn.
        return d >= 360.0f - 1e-4f ? 0.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 o;
    // The columns are the scaled axes after rotation, so a point is scaled, then rotated, then
    // moved.
    Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
    o.m[0][0] = cx.x;
    o.m[0][1] = cx.y;
    o.m[0][2] = cx.z;
    o.m[0][3] = 0;
    o.m[1][0] = cy.x;
    o.m[1][1] = cy.y;
    o.m[1][2] = cy.z;
    o.m[1][3] = 0;
    o.m[2][0] = cz.x;
    o.m[2][1] = cz.y;
    o.m[2][2] = cz.z;
    o.m[2][3] = 0;
    o.m[3][0] = t.x;
    o.m[3][1] = t.y;
    o.m[3][2] = t.z;
    o.m[3][3] = 1;
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Matrix4x4 o;
    float c = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    // A new Matrix4x4 starts as identity, whose m[3][3] of 1 must not remain here.
    std::memset(o.m, 0, sizeof(o.m));
    o.m[0][0] = c / aspect;
    o.m[1][1] = c;
    o.m[2][2] = -(f + n) / (f - n);
    // This makes clip w equal to -z, so visible points have negative z in the input space. With n
    // = 1 and f = 3, z = -1 maps to depth -1 and z = -3 to depth 1 after the divide by w.
    o.m[2][3] = -1.0f;
    o.m[3][2] = -2.0f * f * n / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan on a row-major copy.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = at(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        int piv = c;
        // Taking the largest remaining value in the column limits rounding error and copes with a
        // zero on the diagonal.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
        // No usable pivot means the matrix is singular, for example one with a zero scale; the
        // caller gets all zeros. The limit is absolute, so an extremely small scale also counts as
        // singular.
        if (std::fabs(a[piv][c]) < 1e-12f) {
            Matrix4x4 z;
            std::memset(z.m, 0, sizeof(z.m));
            return z;
        }
        if (piv != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
        float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Copied first, because the loop below overwrites a[r][c] while the factor is still
            // needed.
            float f = a[r][c];
            if (f == 0.0f) continue;
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4x4 o;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) o.at(r, c) = a[r][c + 4];
    return o;
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            unsigned d;
            if (ch >= '0' && ch <= '9')
                d = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                d = ch - 'A' + 10;
            else
                return false;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    // Written after all digits have parsed, which keeps out unchanged on failure. "#FF8000" gives
    // bytes 255, 128, 0 and the default alpha 255.
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

uint32_t Color::ToRGBA8() const {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Red ends up in the lowest byte and
    // alpha in the highest.
    auto byte = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

}  // namespace engine
