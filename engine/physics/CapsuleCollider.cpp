/*
 * Builds a Bullet capsule from a radius, a full height and an axis. The shape setters store their
 * value and call ShapeChanged, while CreateShape derives the scaled dimensions from the stored
 * fields. An axis outside 0 to 2 is refused by setDirection and replaced by 1 on reading.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::setCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider on ", gameObject() ? gameObject()->name() : std::string("?"),
                     ": direction must be 0, 1 or 2, not ", axis);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, std::fabs(scale[i]));
    // Absolute values make mirrored scales work, and the floor keeps the radius above zero.
    float r = std::max(std::fabs(radius_) * across, 1e-4f);
    // Bullet wants the length between the cap centres. Radius 0.5, height 2 along Y and scale (1,
    // 3, 2) give r = 0.5 * 2 = 1 and straight = 6 - 2 = 4. A height below two radii leaves a
    // sphere.
    float straight = std::max(std::fabs(height_ * scale[axis]) - 2.0f * r, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

void CapsuleCollider::Serialize(Archive& a) {
    a("center", center_);
    a("radius", radius_);
    a("height", height_);
    a("direction", direction_);
    if (a.reading() && (direction_ < 0 || direction_ > 2)) {
        Log::Error(a.context().source(), ": ", a.where(), ".direction: must be 0, 1 or 2, found ", direction_,
                   "; using 1");
        direction_ = 1;
    }
    Collider::Serialize(a);
}

}  // namespace engine
