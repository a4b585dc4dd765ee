/*
 * Turns a scene's particles into one instanced draw call. Create compiles the shader and records
 * the vertex layout once; Draw sorts the particles by depth, copies them in that order into a
 * staging array, uploads it and draws a four-vertex strip for each. The sort and staging arrays
 * are members, so their capacity carries over between frames. Draw binds no framebuffer: the
 * caller must have bound the target, with the solid geometry's depth in it.
 */
#include "engine/render/ParticlePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/SceneFog.h"

namespace engine {

namespace {

// No corner data is stored: gl_VertexID 0 to 3 gives (-1,-1), (1,-1), (-1,1), (1,1). The offset is
// added after the view transform, which keeps the quad parallel to the screen however the camera
// is turned.
const char* kVertex = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    vec4 eye = uView * vec4(iPositionSize.xyz, 1.0);
    eye.xy += corner * iPositionSize.w * 0.5;
    vCorner = corner;
    vColor = vec4(applyFog(iColor.rgb, iPositionSize.xyz), iColor.a);
    gl_Position = uProjection * eye;
}
)";

// The fade starts at a squared radius of 0.2, about 0.45 of the way to the edge, and reaches zero
// at 1; a quad's corner has 2 and is discarded.
const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // Soft round edge; squared radius spares a square root per pixel.
    float a = vColor.a * (1.0 - smoothstep(0.2, 1.0, dot(vCorner, vCorner)));
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace

std::unique_ptr<ParticlePass> ParticlePass::Create(std::string* error) {
    std::unique_ptr<ParticlePass> p(new ParticlePass());
    // The fog source goes first because GLSL needs applyFog declared before kVertex calls it.
    p->shader_ = ShaderProgram::Create("particles", {SceneFog::Glsl(), kVertex}, {kFragment}, error);
    if (!p->shader_) return nullptr;
    glGenVertexArrays(1, &p->vao_);
    glGenBuffers(1, &p->buffer_);
    glBindVertexArray(p->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, p->buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(GpuParticle));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuParticle, position)));
    // Divisor 1 advances once per instance, so all four corners read the same GpuParticle.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuParticle, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return p;
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

void ParticlePass::Draw(const RenderScene& scene, const CameraMatrices& camera) {
    drawCalls_ = 0;
    const std::vector<RenderParticle>& in = scene.particles;
    if (in.empty()) return;
    order_.clear();
    for (uint32_t i = 0; i < in.size(); ++i) {
        float depth = Vector3::Dot(in[i].position - camera.position, camera.forward);
        order_.emplace_back(std::isfinite(depth) ? depth : 0.0f, i);  // a NaN would break the sort's ordering
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    staging_.resize(order_.size());
    for (size_t k = 0; k < order_.size(); ++k) {
        const RenderParticle& p = in[order_[k].second];
        staging_[k] = {
            {p.position.x, p.position.y, p.position.z}, p.size, {p.color.r, p.color.g, p.color.b, p.color.a}};
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(GpuParticle)),
                 staging_.data(), GL_STREAM_DRAW);
    shader_->Use();
    shader_->Set("uView", camera.view);
    shader_->Set("uProjection", camera.projection);
    SceneFog::SetUniforms(*shader_, scene);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Solid geometry still hides particles, but they write no depth of their own; with GL_LESS,
    // overlapping quads of equal depth would otherwise reject each other instead of blending.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(staging_.size()));
    ++drawCalls_;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
