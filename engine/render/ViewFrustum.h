#pragma once
// The six clip planes of a camera in world space, for rejecting instances that cannot reach the screen.
// The test is conservative: an instance is kept whenever its oriented bounds touch the frustum.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/CameraMatrices.h"

namespace engine {

class ViewFrustum {
public:
    explicit ViewFrustum(const CameraMatrices& camera);
    // Whether a primitive mesh placed by localToWorld may cover a pixel of the view.
    bool MayShow(const Matrix4x4& localToWorld, PrimitiveMesh mesh) const;

private:
    struct Plane {
        Vector3 normal;  // points into the frustum
        float offset;
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace engine
