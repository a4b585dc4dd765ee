#include "engine/scene3d/RenderInterpolation.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

namespace {
// Between two steps 1/60 s apart a body turns a few degrees at most, so blending the matrices' entries
// stays within a hair of the true in-between pose.
Matrix4x4 Blend(const Matrix4x4& a, const Matrix4x4& b, float t) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out.m[c][r] = a.m[c][r] + (b.m[c][r] - a.m[c][r]) * t;
    return out;
}
}  // namespace

void RenderInterpolation::Enable(bool on) {
    enabled_ = on;
    fraction_ = 1.0f;
    step_ = 0;
    cameraKnown_ = false;
}

void RenderInterpolation::BeforeStep() {
    if (!enabled_) return;
    ++step_;
    for (MeshRenderer* r : MeshRenderer::active()) {
        r->stepStartWorld_ = r->transform()->localToWorldMatrix();
        r->stepStamp_ = step_;
    }
    const Camera* cam = Camera::main();
    cameraKnown_ = cam != nullptr;
    if (cam) {
        cameraPosition_ = cam->transform()->position();
        cameraRotation_ = cam->transform()->rotation();
    }
}

void RenderInterpolation::SetFraction(float f) {
    fraction_ = Mathf::Clamp01(f);
}

Matrix4x4 RenderInterpolation::WorldOf(const MeshRenderer& r, const Matrix4x4& now) {
    const float t = fraction();
    if (t >= 1.0f || r.stepStamp_ != step_ || step_ == 0) return now;
    return Blend(r.stepStartWorld_, now, t);
}

void RenderInterpolation::CameraPose(Vector3& position, Quaternion& rotation) {
    const float t = fraction();
    if (t >= 1.0f || !cameraKnown_) return;
    position = Vector3::LerpUnclamped(cameraPosition_, position, t);
    rotation = Quaternion::SlerpUnclamped(cameraRotation_, rotation, t);
}

void RenderInterpolation::Reset() {
    enabled_ = false;
    fraction_ = 1.0f;
    step_ = 0;
    cameraKnown_ = false;
    cameraPosition_ = {};
    cameraRotation_ = Quaternion::identity();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&RenderInterpolation::Reset);
}  // namespace

}  // namespace engine
