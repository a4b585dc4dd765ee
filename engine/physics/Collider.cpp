/*
 * Keeps a collider's Bullet shape in step with its settings and its transform's scale. Settings
 * that alter the shape mark it dirty before asking the physics world to renew the collider, and
 * EnsureShape then rebuilds it through the subclass's CreateShape. The centre offset stays out of
 * the shape and is applied by WorldPose.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Archive.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    PhysicsWorld::LeaveAtDestruction(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Join(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Leave(this);
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    PhysicsWorld::Renew(this);
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    PhysicsWorld::Renew(this);
}

void Collider::setLayerOverridePriority(int p) {
    layerOverridePriority_ = p;
    PhysicsWorld::Renew(this);
}

void Collider::setIncludeLayers(int mask) {
    includeLayers_ = mask;
    PhysicsWorld::Renew(this);
}

void Collider::setExcludeLayers(int mask) {
    excludeLayers_ = mask;
    PhysicsWorld::Renew(this);
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    rotation = t->rotation();
    position = t->position() + rotation * Vector3::Scale(shapeCenter(), t->lossyScale());
}

bool Collider::EnsureShape() {
    Vector3 scale = transform()->lossyScale();
    // A scale that moved by less than 1e-6 keeps the shape. Otherwise the assignment below
    // destroys the old one, so after a true result the caller must not use earlier pointers to it.
    if (shape_ && !shapeDirty_ && (scale - shapeScale_).sqrMagnitude() < 1e-12f) return false;
    shape_ = CreateShape(scale);
    // The contact callback finds the collider, and through it the material, by this pointer.
    shape_->setUserPointer(this);
    shapeScale_ = scale;
    shapeDirty_ = false;
    return true;
}

Bounds Collider::bounds() const {
    Vector3 p;
    Quaternion q;
    WorldPose(p, q);
    Vector3 scale = transform()->lossyScale();
    std::unique_ptr<btCollisionShape> temporary;
    const btCollisionShape* shape = shape_.get();
    // A stale shape is not replaced here, because Bullet may still be using it; a temporary one
    // serves for the box alone.
    if (!shape || shapeDirty_ || (scale - shapeScale_).sqrMagnitude() >= 1e-12f) {
        temporary = CreateShape(scale);
        shape = temporary.get();
    }
    btVector3 mn, mx;
    shape->getAabb(ToBt(p, q), mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

void Collider::Serialize(Archive& a) {
    a("isTrigger", isTrigger_);
    a("providesContacts", providesContacts_);
    a("sharedMaterial", sharedMaterial_);
    a("layerOverridePriority", layerOverridePriority_);
    a("includeLayers", includeLayers_);
    a("excludeLayers", excludeLayers_);
    if (a.reading()) ShapeChanged();
}

}  // namespace engine
