#include "engine/animation/TwoBoneIK.h"

namespace engine {

namespace {
float AngleRad(Vector3 u, Vector3 v) {
    return std::acos(Mathf::Clamp(Vector3::Dot(u.normalized(), v.normalized()), -1.0f, 1.0f));
}
float AcosClamped(float x) {
    return std::acos(Mathf::Clamp(x, -1.0f, 1.0f));
}

// The normal of the plane the limb bends in.
Vector3 BendAxis(Vector3 ac, Vector3 ab, Vector3 at) {
    for (Vector3 other : {ab, at, Vector3::up(), Vector3::right()}) {
        Vector3 axis = Vector3::Cross(ac, other);
        if (axis.sqrMagnitude() > 1e-8f * ac.sqrMagnitude() * other.sqrMagnitude()) return axis.normalized();
    }
    return Vector3::forward();
}
}  // namespace

void TwoBoneIK::Solve(Transform& upper, Transform& lower, Vector3 c, Vector3 t) {
    const Vector3 a = upper.position(), b = lower.position();
    const float lab = (b - a).magnitude(), lcb = (c - b).magnitude();
    if (lab < 1e-5f || lcb < 1e-5f) return;
    // Keep the triangle from degenerating, which would leave the bend direction undefined.
    const float margin = 1e-4f * (lab + lcb);
    const float lat = Mathf::Clamp((t - a).magnitude(), std::fabs(lab - lcb) + margin, lab + lcb - margin);

    // Law of cosines: the shoulder and elbow angles that put the end at distance lat from the shoulder.
    const float shoulderNow = AngleRad(c - a, b - a), elbowNow = AngleRad(a - b, c - b);
    const float shoulderWanted = AcosClamped((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat));
    const float elbowWanted = AcosClamped((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb));
    const Vector3 axis = BendAxis(c - a, b - a, t - a);
    const Quaternion r0 = Quaternion::AngleAxis((shoulderWanted - shoulderNow) * Mathf::Rad2Deg, axis);
    const Quaternion r1 = Quaternion::AngleAxis((elbowWanted - elbowNow) * Mathf::Rad2Deg, axis);

    // Then swing the whole limb so that its end points at the target.
    const Vector3 bentEnd = a + r0 * (b + r1 * (c - b) - a);
    const Quaternion r2 = Quaternion::FromToRotation(bentEnd - a, t - a);

    lower.setRotation(r1 * lower.rotation());
    upper.setRotation(r2 * r0 * upper.rotation());
}

}  // namespace engine
