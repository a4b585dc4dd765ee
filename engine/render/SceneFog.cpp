/*
 * Supplies the GLSL that blends a surface colour towards the fog colour by distance, and the call
 * that fills its uniforms from a scene.
 */
#include "engine/render/SceneFog.h"

namespace engine {

// With start 10 and end 30, a point 15 away keeps (30 - 15) / 20 = 0.75 of its colour. An end that
// is not beyond start gives a hard step at start and avoids dividing by zero.
const char* SceneFog::Glsl() {
    return R"(
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFogRange;  // enabled (0 or 1), start, end
vec3 applyFog(vec3 colour, vec3 worldPosition) {
    if (uFogRange.x < 0.5) return colour;
    float d = distance(worldPosition, uCameraPos);
    float keep = uFogRange.z > uFogRange.y ? clamp((uFogRange.z - d) / (uFogRange.z - uFogRange.y), 0.0, 1.0)
                                           : (d < uFogRange.y ? 1.0 : 0.0);
    return mix(uFogColor, colour, keep);
}
)";
}

// The program must already be in use, because Set writes to the current one.
void SceneFog::SetUniforms(const ShaderProgram& program, const RenderScene& scene) {
    program.Set("uCameraPos", scene.cameraPosition);
    program.Set("uFogColor", scene.fogColor);
    program.Set("uFogRange", Vector3(scene.fog ? 1.0f : 0.0f, scene.fogStart, scene.fogEnd));
}

}  // namespace engine
