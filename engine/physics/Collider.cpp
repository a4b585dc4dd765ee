/*
 * Ties a collider's life cycle and settings to the physics world: enabling adds it, disabling or
 * destroying removes it, and a changed setting asks for a rebuild while it is registered. The
 * shape comes from the subclass's CreateShape and is cached with the scale it was built for. It is
 * stale once the dirty flag is set or the scale has changed.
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
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->Remove(this);
}

void Collider::OnEnable() {
    PhysicsWorld::inst().Add(this);
}

void Collider::OnDisable() {
    if (registered_) PhysicsWorld::inst().Remove(this);
}

void Collider::ShapeChanged() {
    // Set even while unregistered, so the next EnsureShape replaces the old shape.
    shapeDirty_ = true;
    if (registered_) PhysicsWorld::inst().Rebuild(this);
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (registered_) PhysicsWorld::inst().Rebuild(this);
}

void Collider::setLayerOverridePriority(int p) {
    layerOverridePriority_ = p;
    if (registered_) PhysicsWorld::inst().Rebuild(this);
}

void Collider::setIncludeLayers(int mask) {
    includeLayers_ = mask;
    if (registered_) PhysicsWorld::inst().Rebuild(this);
}

void Collider::setExcludeLayers(int mask) {
    excludeLayers_ = mask;
    if (registered_) PhysicsWorld::inst().Rebuild(this);
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    rotation = t->rotation();
    // The centre is scaled before it is rotated: centre (1, 0, 0) at scale 2 lies 2 units along
    // the object's turned X axis.
    position = t->position() + rotation * Vector3::Scale(shapeCenter(), t->lossyScale());
}

bool Collider::EnsureShape() {
    Vector3 scale = transform()->lossyScale();
    if (shape_ && !shapeDirty_ && (scale - shapeScale_).sqrMagnitude() < 1e-12f) return false;
    shape_ = CreateShape(scale);
    // Contact and overlap code finds the collider through this pointer, so every new shape needs
    // it.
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
    // Same staleness test as EnsureShape, but the cached shape stays untouched and a temporary one
    // is measured.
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
