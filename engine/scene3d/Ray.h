#pragma once
// A half-line from an origin along a unit direction.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
};

}  // namespace engine
