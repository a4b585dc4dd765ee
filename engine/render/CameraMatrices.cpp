/*
 * Builds an orthonormal camera frame from the normalized rotation, then derives the view, the
 * projection and their product from it and from the clamped lens values.
 */
#include "engine/render/CameraMatrices.h"

namespace engine {

CameraMatrices CameraMatrices::From(const RenderScene& scene, float aspect) {
    CameraMatrices c;
    Quaternion q = scene.cameraRotation.normalized();
    c.position = scene.cameraPosition;
    c.right = (q * Vector3::right()).normalized();
    c.up = (q * Vector3::up()).normalized();
    c.forward = (q * Vector3::forward()).normalized();
    c.aspect = aspect > 0 && std::isfinite(aspect) ? aspect : 1.0f;
    c.nearClip = std::max(scene.nearClip, 0.001f);
    // Keeps the depth range from being empty: near 1 with far 0.5 gives far 2.
    c.farClip = std::max(scene.farClip, c.nearClip * 2.0f);
    float fov = Mathf::Clamp(scene.fieldOfView, 1.0f, 179.0f);
    c.tanHalfFovY = std::tan(fov * 0.5f * Mathf::Deg2Rad);

    // Negating forward mirrors Z: a point 5 units ahead gets eye z -5, as GL expects.
    const Vector3 rows[3] = {c.right, c.up, -c.forward};
    for (int r = 0; r < 3; ++r) {
        c.view.at(r, 0) = rows[r].x;
        c.view.at(r, 1) = rows[r].y;
        c.view.at(r, 2) = rows[r].z;
        c.view.at(r, 3) = -Vector3::Dot(rows[r], c.position);
    }
    c.projection = Matrix4x4::Perspective(fov, c.aspect, c.nearClip, c.farClip);
    c.viewProjection = c.projection * c.view;
    return c;
}

}  // namespace engine
