#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::setSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Bullet keeps its margin inside the box; thin boxes get a thinner margin so that it still fits.
    Vector3 half{std::max(std::fabs(size_.x * scale.x) * 0.5f, 1e-4f),
                 std::max(std::fabs(size_.y * scale.y) * 0.5f, 1e-4f),
                 std::max(std::fabs(size_.z * scale.z) * 0.5f, 1e-4f)};
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::Serialize(Archive& a) {
    a("center", center_);
    a("size", size_);
    Collider::Serialize(a);
}

}  // namespace engine
