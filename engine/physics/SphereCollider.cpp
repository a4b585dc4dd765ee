/*
 * Keeps a sphere's centre and radius, reports changes through ShapeChanged, and makes the Bullet
 * sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    // Signs are dropped, so mirrored scales work: radius 0.5 at scale (-3, 1, 2) gives 1.5. The
    // floor keeps the sphere from vanishing.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * s, 1e-4f));
}

void SphereCollider::Serialize(Archive& a) {
    a("center", center_);
    a("radius", radius_);
    Collider::Serialize(a);
}

}  // namespace engine
