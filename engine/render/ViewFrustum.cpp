#include "engine/render/ViewFrustum.h"

#include <cmath>

#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {

ViewFrustum::ViewFrustum(const CameraMatrices& camera) {
    // A clip-space point is inside where -w ≤ x, y, z ≤ w: each bound is a plane of rows of the matrix.
    const Matrix4x4& m = camera.viewProjection;
    auto row = [&](int r) { return Vector4(m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)); };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            Vector4 p = side == 0 ? w + row(axis) : w - row(axis);
            planes_[axis * 2 + side] = {{p.x, p.y, p.z}, p.w};
        }
}

bool ViewFrustum::MayShow(const Matrix4x4& localToWorld, PrimitiveMesh mesh) const {
    const Vector3 e = PrimitiveMeshBuilder::HalfExtents(mesh);
    const auto& c = localToWorld.m;
    const Vector3 axes[3] = {Vector3(c[0][0], c[0][1], c[0][2]) * e.x,
                             Vector3(c[1][0], c[1][1], c[1][2]) * e.y,
                             Vector3(c[2][0], c[2][1], c[2][2]) * e.z};
    const Vector3 centre{c[3][0], c[3][1], c[3][2]};
    for (const Plane& p : planes_) {
        float reach = std::fabs(Vector3::Dot(p.normal, axes[0])) +
                      std::fabs(Vector3::Dot(p.normal, axes[1])) + std::fabs(Vector3::Dot(p.normal, axes[2]));
        // A NaN distance compares false and keeps the instance: the renderer deals with it as before.
        if (Vector3::Dot(p.normal, centre) + p.offset < -reach) return false;
    }
    return true;
}

}  // namespace engine
