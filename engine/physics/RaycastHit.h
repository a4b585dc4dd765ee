#pragma once
// What a ray query found. The pointers are valid until the objects they name are destroyed.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Transform* transform = nullptr;  // the body's transform, else the collider's
};

}  // namespace engine
