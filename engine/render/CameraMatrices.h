#pragma once
// The camera of a RenderScene as GL matrices. The engine's camera space is left-handed, Y up, looking along
// its +Z; GL's eye space looks along -Z, so the view matrix mirrors Z on the way.
#include "engine/core/Math.h"
#include "engine/render/RenderScene.h"

namespace engine {

struct CameraMatrices {
    Matrix4x4 view;        // world → GL eye space
    Matrix4x4 projection;  // GL eye space → clip space
    Matrix4x4 viewProjection;
    Vector3 position, right, up, forward;  // world space, unit length
    float tanHalfFovY = 0, aspect = 1;
    float nearClip = 0, farClip = 0;

    // aspect = width / height of the target. Out-of-range camera values are brought into range.
    static CameraMatrices From(const RenderScene& scene, float aspect);
};

}  // namespace engine
