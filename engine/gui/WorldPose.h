#pragma once
// Where an object of a world-space panel stands in the 3D scene, when a scene object places it there
// instead of the panel's layout.
#include "engine/core/Math.h"

namespace engine::gui {

struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
};

}  // namespace engine::gui
