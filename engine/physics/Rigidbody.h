#pragma once
// A body moved by the physics world. Its shape is made of the solid colliders on its object and on the
// objects below it that have no body of their own. Dynamic bodies write their placement to the transform
// after every physics step; kinematic bodies follow their transform (or MovePosition/MoveRotation) and
// push dynamic ones. Moving the transform of any body by hand teleports it there.
//
// Angular quantities are in radians (angular velocity, max angular velocity); the centre of mass is an
// offset in the object's axes, in world units.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;

class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    // Linear and angular damping per second (0 = none).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    // Kept for templates and copies; placements are written once per physics step.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    // Continuous modes sweep fast bodies so that they do not pass through thin colliders.
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);
    // Automatic: the volume-weighted centre of the colliders.
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    void setAutomaticCenterOfMass(bool on);
    Vector3 centerOfMass() const { return centerOfMass_; }
    // Automatic: from the colliders' shapes and the mass.
    bool automaticInertiaTensor() const { return automaticInertiaTensor_; }
    void setAutomaticInertiaTensor(bool on);
    // Layer masks added to / removed from the layer matrix for every collider of this body.
    int includeLayers() const { return includeLayers_; }
    void setIncludeLayers(int mask);
    int excludeLayers() const { return excludeLayers_; }
    void setExcludeLayers(int mask);
    // Mass-normalised kinetic energy (½v², and ½ω² per unit of inertia per mass) under which a body
    // that stays quiet for a while falls asleep; 0 uses the engine's default speeds (0.8 m/s, 1 rad/s).
    float sleepThreshold() const { return sleepThreshold_; }
    void setSleepThreshold(float energy);
    // A cosmetic body only shows (debris, ragdolls): nothing the game decides may depend on it, so a run
    // that draws nothing leaves it out of the simulation (see Physics::setSimulateCosmetic).
    bool cosmetic() const { return cosmetic_; }
    void setCosmetic(bool on);
    // A welded body is part of the nearest body above it that is not welded: its colliders join that
    // body's shape, its joints wait, its velocities are those of its place on that body, and forces on
    // it act there (a velocity change or an acceleration as what gives its own mass that change; a
    // torque as it is given). Unwelded, it joins the world moving as its place moved. A ragdoll flies
    // as one body this way.
    bool welded() const { return welded_; }
    void setWelded(bool on);
    // Welds or unwelds several bodies at once (null ones are passed over): each body whose shape changes
    // is rebuilt once.
    static void SetWelded(std::span<Rigidbody* const> bodies, bool on);
    // Whether a solid contact (not a trigger) has pressed on the body in a step since contact reports
    // were last switched on; only bodies that ask are looked at.
    // A suspended body is kept out of the simulation where it is, with its velocities, until it is
    // resumed (what only shows, while far out of sight), as a cosmetic body is in a run that draws nothing.
    bool suspended() const { return suspended_; }
    void setSuspended(bool on);
    bool reportsContacts() const { return reportsContacts_; }
    void setReportsContacts(bool on);
    bool touched() const { return touched_; }

    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 w);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // The body's placement (its transform's, up to the last physics step).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;

    // Forces act on dynamic bodies only; kinematic ones ignore them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading linearly to nothing at `radius` (0: no fading); the
    // explosion counts as `upwardsModifier` lower than it is, which lifts what it pushes.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic ones
    // are placed there before it.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    friend class PhysicsWorld;
    friend class CharacterJoint;

    // Physics world side: shape, mass and settings from the colliders and fields, placed at the
    // transform. The body must be out of the world.
    void Build(Vector3 gravity, float fixedDelta);
    // Out of the world (disabled, welded into another body, dormant): the Bullet body and compound shape
    // are kept for the next build, which makes them afresh in place instead of allocating.
    void Retire();
    void ApplyDamping(float fixedDelta);
    void ApplyGravity(Vector3 gravity);
    void ApplyFactors();
    void ApplyContinuous();
    void ApplySleep();
    // How the solid colliders changed since the last sync: not at all, only in placement relative to
    // the body (a kinematic compound follows in place), or so that the body must be rebuilt.
    enum class PartsChange { None, Placement, Rebuild };
    // The transform or one of the solid colliders' transforms changed since the last sync.
    bool MovedSinceSync() const;
    PartsChange PartsChanged() const;
    // Moves the compound's parts to where their transforms are now (kinematic bodies).
    void PlaceParts();
    // Places the body at its transform, keeping its velocities.
    void Teleport();
    void WriteToTransform();
    void RecordSync();
    // A setting that shapes the body changed: the physics world rebuilds it.
    void Changed();
    // The body a welded one is part of (none when not welded, or nothing above it is in the world).
    Rigidbody* Carrier() const;

    static constexpr size_t kPartsReserved = 4;
    static constexpr size_t kWeldedAtOnce = 64;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    bool automaticCenterOfMass_ = true;
    Vector3 centerOfMass_;
    bool automaticInertiaTensor_ = true;
    Vector3 inertiaTensor_ = Vector3::one();
    int includeLayers_ = 0;
    int excludeLayers_ = 0;
    float maxAngularVelocity_ = 7.0f;
    float sleepThreshold_ = 0.0f;
    bool cosmetic_ = false;
    bool welded_ = false;
    bool suspended_ = false;
    bool reportsContacts_ = false;
    bool touched_ = false;
    Vector3 velocity_, angularVelocity_;  // while out of the world

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btRigidBody> spare_;  // the retired body, out of the world
    std::vector<Collider*> colliders_;    // every collider attached, triggers included
    bool registered_ = false;
    bool inWorld_ = false;
    bool dormant_ = false;  // filed with the physics world's dormant bodies
    bool hasSolidShape_ = false;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    bool movedThisStep_ = false;
    uint32_t syncedVersion_ = 0;
    int syncedLayer_ = 0;
};

}  // namespace engine
