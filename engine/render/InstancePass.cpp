/*
 * Turns a scene's instance list into instanced batches and draws them in two halves. Prepare gives
 * each instance a bucket (mesh slot, mirrored, translucent), sorts by bucket and depth, packs the
 * result in that order and uploads it to one shared buffer; first_ and count_ then tell where each
 * bucket's run lies. DrawOpaque walks the even buckets and DrawTranslucent the odd ones, both
 * through DrawRange, which decodes the bucket number again. Prepare has to run first, and the
 * opaque half goes before the translucent one, which tests depth without writing it. Creating,
 * drawing and destroying need a current GL context.
 */
#include "engine/render/InstancePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SceneFog.h"

namespace engine {

namespace {

// Attributes 0 and 1 advance per vertex, 2 to 7 per instance. uCameraPos and applyFog are not
// declared here: they come from the SceneFog source that Create puts in front, so that order
// matters. The hemisphere term runs from 0.6 for a normal pointing down to 1.0 for one pointing
// up, and the wrapped diffuse reaches zero at a cosine of -0.15 rather than 0.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iUnlit;
uniform mat4 uViewProj;
uniform vec3 uLightDir;  // the way the light travels, unit length
uniform vec3 uLight;     // colour × intensity
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 c = iColor.rgb;
    if (iUnlit < 0.5) {
        mat3 m = mat3(model);
        // The cofactor matrix is the inverse transpose times the determinant: right for normals under any
        // scale once the determinant's sign is put back.
        mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
        vec3 n = cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0);
        float len = length(n);
        n = len > 1e-8 ? n / len : vec3(0.0, 1.0, 0.0);
        // A quad seen from behind shows its back; a plane faces the camera the same way at every vertex.
        if (dot(n, uCameraPos - world.xyz) < 0.0) n = -n;
        // Wrapped diffuse keeps faces just past the terminator from going flat black; the hemisphere term
        // lifts tops over sides over bottoms so that flat-coloured boxes read as solids.
        float diffuse = clamp((dot(n, -uLightDir) + 0.15) / 1.15, 0.0, 1.0);
        float hemisphere = 0.8 + 0.2 * n.y;
        c *= uAmbient * hemisphere + uLight * diffuse;
    }
    // Lit and fogged per vertex: the faces are flat and the light directional, so per pixel would only
    // cost more (a lot more on a software rasteriser).
    vColor = vec4(applyFog(c, world.xyz), iColor.a);
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

// Returns null when the shader cannot be built; the half-made pass is then destroyed with buffer
// name 0, which glDeleteBuffers ignores.
std::unique_ptr<InstancePass> InstancePass::Create(std::string* error) {
    std::unique_ptr<InstancePass> p(new InstancePass());
    p->shader_ = ShaderProgram::Create("instances", {SceneFog::Glsl(), kVertex}, {kFragment}, error);
    if (!p->shader_) return nullptr;
    glGenBuffers(1, &p->instanceBuffer_);
    for (int k = 0; k < static_cast<int>(PrimitiveMesh::Count); ++k) {
        const auto kind = static_cast<PrimitiveMesh>(k);
        // Kinds that are not round fill only their level 0 slot and leave the others null. Prepare
        // keeps to this by giving them detail 0.
        const int levels = PrimitiveMeshBuilder::IsRound(kind) ? PrimitiveMeshBuilder::kDetailLevels : 1;
        for (int d = 0; d < levels; ++d) {
            auto& mesh = p->meshes_[MeshSlot(kind, d)];
            mesh = std::make_unique<GLMesh>(PrimitiveMeshBuilder::Build(kind, d));
            mesh->Bind();
            // The vertex array remembers these enables and divisors, so once is enough. The
            // pointers are left to DrawRange, since they differ for each bucket.
            for (GLuint a = 2; a <= 7; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
        }
    }
    glBindVertexArray(0);
    return p;
}

InstancePass::~InstancePass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void InstancePass::Prepare(const RenderScene& scene, const CameraMatrices& camera, int viewportHeight) {
    drawCalls_ = 0;
    // Cleared before the early return below, so that an empty scene keeps no counts from the
    // previous frame.
    count_.fill(0);
    order_.clear();
    const std::vector<RenderInstance>& in = scene.instances;
    // Screen pixels covered by one world unit across the view at distance 1.
    const float pixelsPerUnitAtOne = 0.5f * static_cast<float>(viewportHeight) / camera.tanHalfFovY;
    for (uint32_t i = 0; i < in.size(); ++i) {
        const RenderInstance& r = in[i];
        const int kind = static_cast<int>(r.mesh);
        // The kind becomes an array index through MeshSlot, so a value out of range must stop
        // here. The warning is given once in the pass's life, not once a frame.
        if (kind < 0 || kind >= static_cast<int>(PrimitiveMesh::Count)) {
            if (!warnedBadMesh_)
                Log::Warning("Renderer: instance with unknown mesh kind ", kind, " not drawn");
            warnedBadMesh_ = true;
            continue;
        }
        const auto& m = r.localToWorld.m;
        Vector3 c0{m[0][0], m[0][1], m[0][2]}, c1{m[1][0], m[1][1], m[1][2]}, c2{m[2][0], m[2][1], m[2][2]};
        // The triple product is the determinant of the upper 3×3 part: a scale of (-1, 1, 1) gives
        // -1 and counts as mirrored, a flattened instance gives 0 and does not.
        const bool mirrored = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0;
        const bool translucent = r.color.a < 0.999f;
        float depth = Vector3::Dot(Vector3(m[3][0], m[3][1], m[3][2]) - camera.position, camera.forward);
        if (!std::isfinite(depth)) depth = 0;  // a NaN would break the sort's ordering
        int detail = 0;
        // An instance whose centre is at or before the near plane keeps the finest level, which
        // also keeps zero and negative depths out of the division.
        if (PrimitiveMeshBuilder::IsRound(r.mesh) && depth > camera.nearClip) {
            // The round cross-section lies across the X and Z axes.
            const float radius = 0.5f * std::sqrt(std::max(c0.sqrMagnitude(), c2.sqrMagnitude()));
            // With a height of 1080 and tanHalfFovY of 0.5, one unit covers 1080 pixels at
            // distance 1. A sphere of radius 0.5 then covers 6 pixels at depth 90 and gets level
            // 2, but 54 pixels at depth 10 and level 0.
            detail = PrimitiveMeshBuilder::DetailFor(radius * pixelsPerUnitAtOne / depth);
        }
        const int mesh = MeshSlot(r.mesh, detail);
        // Translucent depths 2 and 9 become -2 and -9, so the farther one sorts first.
        order_.push_back({BucketOf(mesh, mirrored, translucent), translucent ? -depth : depth, i});
    }
    std::sort(order_.begin(), order_.end(), [](const SortKey& x, const SortKey& y) {
        return x.bucket != y.bucket ? x.bucket < y.bucket : x.depth < y.depth;
    });
    staging_.resize(order_.size());
    for (size_t k = 0; k < order_.size(); ++k) {
        const RenderInstance& r = in[order_[k].index];
        GpuInstance& g = staging_[k];
        // The four columns are copied as they lie in memory, the order in which the shader
        // rebuilds the matrix from iModel0 to iModel3.
        std::memcpy(g.model, r.localToWorld.data(), sizeof(g.model));
        g.color[0] = r.color.r, g.color[1] = r.color.g, g.color[2] = r.color.b, g.color[3] = r.color.a;
        g.unlit = r.unlit ? 1.0f : 0.0f;
        ++count_[order_[k].bucket];
    }
    // Running totals turn counts into start positions: counts 3, 0, 2 give starts 0, 3, 3. They
    // fit staging_ because it was filled in bucket order.
    uint32_t total = 0;
    for (int b = 0; b < kBuckets; ++b) {
        first_[b] = total;
        total += count_[b];
    }
    if (staging_.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The buffer's storage is kept between frames and only grows, so that a frame allocates nothing.
    const size_t bytes = staging_.size() * sizeof(GpuInstance);
    if (bytes > bufferCapacity_) {
        // At least doubling makes reallocations rare: at 84 bytes an instance, going from 10 to 11
        // allocates 1680 bytes rather than 924.
        bufferCapacity_ = std::max(bytes, bufferCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
    // Uniforms stay with the program, so setting them here serves both draw halves.
    shader_->Use();
    shader_->Set("uViewProj", camera.viewProjection);
    Vector3 light = scene.lightDirection.normalized();
    shader_->Set("uLightDir", light == Vector3::zero() ? Vector3::down() : light);
    shader_->Set("uLight", scene.lightColor * scene.lightIntensity);
    shader_->Set("uAmbient", scene.ambient);
    SceneFog::SetUniforms(*shader_, scene);
}

void InstancePass::DrawOpaque() {
    if (staging_.empty()) return;
    shader_->Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    uint32_t opaque = 0;
    // Even bucket numbers are the opaque ones, as translucency is the lowest bit.
    for (size_t b = 0; b < count_.size(); b += 2) opaque += count_[b];
    // A software rasteriser's threads start on what is flushed while this thread transforms and bins the
    // rest: handing them the first half early overlaps the two instead of running them one after the
    // other (on a GPU the flush only submits sooner). 0: no flush.
    const uint32_t flushAt = opaque >= kSplitOpaqueFrom ? opaque / 2 : 0;
    uint32_t submitted = 0;
    for (int b = 0; b < kBuckets; b += 2) {
        const uint32_t n = count_[static_cast<size_t>(b)];
        // True for one bucket at most, the one in which the halfway point falls. With runs of 30,
        // 40 and 30, flushAt is 50: the second run is split into 20 and 20 around the flush. If
        // the point is the end of a run, the second part is empty and DrawRange skips it.
        if (flushAt > submitted && flushAt <= submitted + n) {
            const uint32_t head = flushAt - submitted;
            DrawRange(b, 0, head);
            glFlush();
            DrawRange(b, head, n - head);
        } else {
            DrawRange(b, 0, n);
        }
        submitted += n;
    }
    // DrawRange leaves culling and winding as its last bucket needed them; put them back for
    // whatever draws next.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void InstancePass::DrawTranslucent() {
    if (staging_.empty()) return;
    shader_->Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Translucent surfaces are hidden by opaque ones but must not hide each other, so depth is
    // tested and not written.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up: 0.5 drawn over an opaque 1 stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int b = 1; b < kBuckets; b += 2) DrawRange(b, 0, count_[static_cast<size_t>(b)]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void InstancePass::DrawRange(int bucket, uint32_t begin, uint32_t count) {
    // Must come before the mesh lookup, because empty buckets include those whose mesh slot is
    // null.
    if (count == 0) return;
    // Undoes BucketOf and MeshSlot: bucket 22 is mesh slot 5, thus kind 1 at level 2, and 22 / 2 =
    // 11 is odd, so it is mirrored.
    const int mesh = bucket / 4;
    const auto kind = static_cast<PrimitiveMesh>(mesh / PrimitiveMeshBuilder::kDetailLevels);
    const bool mirrored = (bucket / 2) % 2 == 1;
    // Triangles wind counter-clockwise about their outward normal in the engine's left-handed world,
    // which the mirroring view shows clockwise; a mirrored instance turns that back.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (kind == PrimitiveMesh::Quad) {
        glDisable(GL_CULL_FACE);  // quads are seen from both sides
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    const GLMesh& glMesh = *meshes_[static_cast<size_t>(mesh)];
    glMesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Moving the attribute pointers to the run's first instance stands in for a base instance,
    // which GL 3.3 draw calls do not take.
    const size_t base = (first_[static_cast<size_t>(bucket)] + begin) * sizeof(GpuInstance);
    const auto stride = static_cast<GLsizei>(sizeof(GpuInstance));
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(GpuInstance, model) + c * 16));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GpuInstance, color)));
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GpuInstance, unlit)));
    glMesh.DrawInstanced(static_cast<int>(count));
    ++drawCalls_;
}

}  // namespace engine
