#pragma once
// Linear fog by distance from the camera, shared by the passes that draw into the scene.
#include "engine/render/RenderScene.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class SceneFog {
public:
    // GLSL declaring the fog uniforms and `vec3 applyFog(vec3 colour, vec3 worldPosition)`.
    static const char* Glsl();
    static void SetUniforms(const ShaderProgram& program, const RenderScene& scene);
};

}  // namespace engine
