#pragma once
// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on its object or
// above it (its attachedRigidbody) and moves with that body. Without one it is static until its
// transform moves; from then on it counts as moving, so that trigger volumes see it come and go.
// A trigger collider (isTrigger) stops nothing; it reports OnTriggerEnter/OnTriggerExit to the
// components of both objects when another collider starts or stops overlapping it. A collider moved under
// another parent finds its new body at the next physics step.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicMaterial;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // Kept for templates and copies; contact modification is not offered.
    bool providesContacts() const { return providesContacts_; }
    void setProvidesContacts(bool on) { providesContacts_ = on; }
    // None uses the default material (friction 0.6, no bounce, averaged).
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<PhysicMaterial> m) { sharedMaterial_ = std::move(m); }
    // Layer masks added to / removed from the layer matrix for this collider's contacts; when two
    // colliders disagree, the higher priority decides (a tie refuses the contact).
    int layerOverridePriority() const { return layerOverridePriority_; }
    void setLayerOverridePriority(int p);
    int includeLayers() const { return includeLayers_; }
    void setIncludeLayers(int mask);
    int excludeLayers() const { return excludeLayers_; }
    void setExcludeLayers(int mask);

    // The body this collider moves with, or none.
    Rigidbody* attachedRigidbody() const { return attached_; }
    // World-space box around the shape as the transform places it now.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

protected:
    // The shape for a world scale, centred on its own origin (the centre offset is applied by placement).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // Offset of the shape in the object's local space, before scaling.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // A setting that shapes the collider changed: the physics world rebuilds it.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // World placement of the shape: the transform's, moved by the scaled centre.
    void WorldPose(Vector3& position, Quaternion& rotation) const;
    // Makes the shape match the transform's scale and the settings; true when it was replaced.
    bool EnsureShape();

    bool isTrigger_ = false;
    bool providesContacts_ = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial_;
    int layerOverridePriority_ = 0;
    int includeLayers_ = 0;
    int excludeLayers_ = 0;

    // Physics world side.
    std::unique_ptr<btCollisionShape> shape_;
    Vector3 shapeScale_;
    bool shapeDirty_ = true;
    std::unique_ptr<btCollisionObject> object_;  // own collision object while not part of a body
    Rigidbody* attached_ = nullptr;
    bool inCompound_ = false;  // a solid part of attached_'s shape (triggers keep their own object)
    bool registered_ = false;  // enabled on an active object
    bool moving_ = false;      // standalone and moved since it joined, or following a body
    uint64_t joinedAtStep_ = 0;
    uint32_t syncedVersion_ = 0;
    int syncedLayer_ = 0;
    Vector3 compoundPosition_;  // placement relative to the body's transform, while inCompound_
    Quaternion compoundRotation_;
};

}  // namespace engine
