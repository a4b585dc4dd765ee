/*
 * Paints a two-colour gradient with a single triangle made from gl_VertexID, without a vertex
 * buffer. The vertex shader builds a view ray at each corner from the camera's axes, and the
 * fragment shader normalises it and uses its height to mix the colours. Draw has to follow the
 * opaque geometry, whose depth values decide which pixels stay open.
 */
#include "engine/render/SkyPass.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), so the triangle overshoots the screen
// and its visible part is the full square.
const char* kVertex = R"(
uniform vec3 uRight, uUp, uForward;
uniform vec2 uTanHalfFov;
out vec3 vDir;
void main() {
    // One triangle over the whole screen, at the far plane so that only uncovered pixels get shaded.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    // The unnormalised view ray is linear across the screen, so it can be interpolated.
    vDir = uForward + p.x * uTanHalfFov.x * uRight + p.y * uTanHalfFov.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// A ray 30 degrees above the horizon has up = 0.5, which leaves 0.5 cubed = 0.125 of the horizon
// colour.
const char* kFragment = R"(
in vec3 vDir;
out vec4 fragColor;
uniform vec3 uTop, uHorizon;
void main() {
    float up = clamp(vDir.y * inversesqrt(dot(vDir, vDir)), 0.0, 1.0);
    // Steep near the horizon, so that a camera looking slightly down still sees the gradient.
    float below = 1.0 - up;
    fragColor = vec4(mix(uTop, uHorizon, below * below * below), 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::Create(std::string* error) {
    auto shader = ShaderProgram::Create("sky", {kVertex}, {kFragment}, error);
    if (!shader) return nullptr;
    GLuint vao = 0;
    // A core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &vao);
    return std::unique_ptr<SkyPass>(new SkyPass(std::move(shader), vao));
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Draw(const RenderScene& scene, const CameraMatrices& camera) const {
    glEnable(GL_DEPTH_TEST);
    // The triangle sits exactly at depth 1, so GL_LESS would reject it against a buffer cleared to
    // 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    shader_->Use();
    shader_->Set("uRight", camera.right);
    shader_->Set("uUp", camera.up);
    shader_->Set("uForward", camera.forward);
    shader_->Set("uTanHalfFov", Vector2(camera.tanHalfFovY * camera.aspect, camera.tanHalfFovY));
    shader_->Set("uTop", scene.skyTop);
    shader_->Set("uHorizon", scene.skyHorizon);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Clearing depth obeys this mask, so leaving it off would keep a later clear from working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine
