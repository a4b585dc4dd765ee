#pragma once
// Conversions between the engine's math types and Bullet's. Both use the same axes and the same
// quaternion layout, so a conversion is a plain copy.
#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
