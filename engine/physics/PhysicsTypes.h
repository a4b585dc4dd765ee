#pragma once
// Small value types shared by the physics components and queries. Numeric values follow the usual
// engine conventions so that templates written for them read the same.
#include <cstdint>

namespace engine {

// How AddForce and its kin interpret their vector.
enum class ForceMode : uint8_t {
    Force = 0,           // continuous, mass-dependent (N), over the next step
    Impulse = 1,         // instant, mass-dependent (N·s)
    VelocityChange = 2,  // instant, mass-independent (m/s)
    Acceleration = 5,    // continuous, mass-independent (m/s²)
};

// Per-axis freezes of a rigid body (world axes). Flags combine with |.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

enum class RigidbodyInterpolation : uint8_t { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class CollisionDetectionMode : uint8_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction : uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// How the friction or bounciness of two touching materials combine. When the two disagree the stronger
// mode wins: Maximum over Multiply over Minimum over Average.
enum class PhysicMaterialCombine : uint8_t { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

}  // namespace engine
