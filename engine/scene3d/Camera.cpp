/*
 * Converts points between world, viewport and screen space, and keeps the list of enabled cameras
 * that main() searches. The world-to-viewport conversion and its reverse hold the perspective
 * maths; the screen variants only add scaling by the Screen's size, and rays start from an
 * unprojected point. Nothing is cached, so each result follows the transform and the Screen at the
 * moment of the call.
 */
#include "engine/scene3d/Camera.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

const std::vector<Camera*>& Camera::allCameras() {
    return EnabledList<Camera>::items();
}

Camera* Camera::main() {
    for (Camera* c : EnabledList<Camera>::items())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this, listed_);
}
void Camera::OnDisable() {
    EnabledList<Camera>::Remove(listed_);
}

void Camera::Serialize(Archive& a) {
    a("fieldOfView", fieldOfView_);
    a("nearClipPlane", near_);
    a("farClipPlane", far_);
    a("backgroundColor", background_);
    a("clearFlags", clearFlags_);
    // Reading writes the field directly, past the setter's clamp. A stored 0 would make tanHalf
    // zero, and the projection divides by it.
    if (a.reading()) setFieldOfView(fieldOfView_);
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Quaternion inv = Quaternion::Inverse(transform()->rotation());
    const Vector3 v = inv * (world - transform()->position());
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // A point in the camera's own plane has no projection; keep the numbers finite.
    const float depth = std::fabs(v.z) < 1e-6f ? (v.z < 0 ? -1e-6f : 1e-6f) : v.z;
    // With a 60 degree view tanHalf is about 0.577, so at depth 10 a point 5.77 above the axis
    // gets y = 0.5 + 0.5 * 5.77 / 5.77 = 1, the top edge. The z handed back is the unadjusted
    // depth.
    return {0.5f + 0.5f * v.x / (depth * tanHalf * aspect()), 0.5f + 0.5f * v.y / (depth * tanHalf), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    const Vector3 v{(p.x - 0.5f) * 2.0f * p.z * tanHalf * aspect(), (p.y - 0.5f) * 2.0f * p.z * tanHalf, p.z};
    return transform()->position() + transform()->rotation() * v;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 eye = transform()->position();
    const Vector3 along = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - eye;  // one unit deep
    // At this point the vector still has depth 1, so scaling it by near_ lands on the near plane
    // even off centre. Ray normalises the direction afterwards.
    return Ray(eye + along * near_, along);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
