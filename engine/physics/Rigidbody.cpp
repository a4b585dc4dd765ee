/*
 * Turns one component's settings into a Bullet body and carries its state back. Settings that
 * alter shape, mass or filtering go through Changed() to a full Build, while damping, gravity,
 * axis locks, sweeping and sleep are patched onto the live btRigidBody. Bullet places a body at
 * its centre of mass and the transform marks the object's origin, so poses cross between them
 * through Offset(±centerOfMass_). Without a Bullet body, reads fall back to the transform and the
 * stored velocities; a welded body sends forces to its carrier and reads its velocities from
 * there. Syncing compares transform versions with those RecordSync last stored.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

namespace {

// Bullet reads a mass of zero as immovable, and ApplySleep divides by the mass, so a mass of 0
// becomes this instead. Build uses it as the floor of each inertia component as well.
constexpr float kMinMass = 1e-7f;
// Bullet's own sleeping speeds, kept for bodies without a threshold of their own.
constexpr float kDefaultSleepSpeed = 0.8f;
constexpr float kDefaultSleepSpin = 1.0f;
// (sin of half of a hundredth of a degree)², the squared component distance of two such rotations.
constexpr float kPartTurnTolerance2 = 7.6e-9f;

// The pose of the object's origin, not of its centre of mass. Scale is left out, as a btTransform
// holds only rotation and translation; it has to reach Bullet through the shapes.
btTransform PoseOf(const Transform* t) {
    return ToBt(t->position(), t->rotation());
}

// Multiplied on the right of a pose, this shifts along the pose's own axes: pose *
// Offset(centerOfMass_) gives Bullet's placement, and Offset(-centerOfMass_) leads back from it.
btTransform Offset(Vector3 v) {
    return btTransform(btQuaternion::getIdentity(), ToBt(v));
}

// Per-second damping as Bullet's per-step factor: the velocity keeps 1 / (1 + d·dt) each step.
float StepDamping(float perSecond, float dt) {
    if (perSecond <= 0.0f || dt <= 0.0f) return 0.0f;
    // Bullet multiplies the velocity by (1 - damping)^dt, so this solves that for the wanted 1 /
    // (1 + d·dt). With d = 5 and dt = 0.02 the result is 1 - 1.1^-50, about 0.9915, and a step
    // then keeps 1 / 1.1, about 0.909, of the velocity.
    return std::clamp(1.0f - std::pow(1.0f + dt * perSecond, -1.0f / dt), 0.0f, 1.0f);
}

// The bounding box's volume, used only as a relative weight between parts: a sphere of diameter 1
// weighs as much as a unit cube. The floor keeps flat shapes from making the total volume zero, by
// which Build divides.
float AabbVolume(const btCollisionShape* shape) {
    btVector3 mn, mx;
    shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 d = mx - mn;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

// The diagonal of R·diag(I)·Rᵀ.
btVector3 RotatedDiagonal(const btMatrix3x3& r, const btVector3& inertia) {
    // Products of inertia off the diagonal are dropped. A quarter turn about Z swaps the first two
    // entries: (1, 2, 3) becomes (2, 1, 3).
    btVector3 out;
    for (int i = 0; i < 3; ++i) {
        btVector3 row = r.getRow(i);
        out[i] = row.x() * row.x() * inertia.x() + row.y() * row.y() * inertia.y() +
                 row.z() * row.z() * inertia.z();
    }
    return out;
}

}  // namespace

Rigidbody::Rigidbody() {
    // Room for its parts from the start: a body joins the world in play (a ragdoll's bones going limp).
    colliders_.reserve(kPartsReserved);
}

Rigidbody::~Rigidbody() {
    PhysicsWorld::LeaveAtDestruction(this);
}

void Rigidbody::OnEnable() {
    if (!welded_) {
        PhysicsWorld::Join(this);
        return;
    }
    // Part of another body for now (a flying ragdoll's bone): its own Bullet body is made now, as objects
    // are being made, so that joining the world in play allocates nothing; not when it is left still
    // (what only shows, in a run that draws nothing).
    if (cosmetic_ && !PhysicsWorld::inst().simulatesCosmetic()) return;
    // The mass and the missing shape do not matter here: Build destroys this object and constructs
    // it again in the same memory with the real values.
    if (!body_ && !spare_)
        spare_ =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, nullptr));
    if (!compound_) compound_ = std::make_unique<btCompoundShape>();
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Leave(this);
}

// Acts only on a registered body. For others the new value just waits in its field until Build
// reads it.
void Rigidbody::Changed() {
    PhysicsWorld::Renew(this);
}

// ---- Settings ------------------------------------------------------------------------------------

void Rigidbody::setMass(float m) {
    mass_ = std::max(m, kMinMass);
    Changed();
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    // Both drags are patched together without a rebuild, so the body keeps its velocity and sleep
    // state.
    if (body_) ApplyDamping(PhysicsWorld::inst().fixedDelta());
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    if (body_) ApplyDamping(PhysicsWorld::inst().fixedDelta());
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (!body_) return;
    ApplyGravity(PhysicsWorld::inst().gravity());
    // A sleeping body would not react to the change until something else woke it.
    body_->activate(true);
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    Changed();
}

void Rigidbody::setCosmetic(bool on) {
    if (cosmetic_ == on) return;
    cosmetic_ = on;
    Changed();
}

void Rigidbody::setWelded(bool on) {
    Rigidbody* self = this;
    SetWelded(std::span<Rigidbody* const>(&self, 1), on);
}

// Works in three passes: read velocities and collect, flip every flag, then make one call to the
// world. Carrier() answers null once welded_ is cleared, so the velocities have to be read before
// the flags change.
void Rigidbody::SetWelded(std::span<Rigidbody* const> bodies, bool on) {
    // The bodies that join or leave the world (kept between calls: ragdolls weld in steady frames).
    static std::vector<Rigidbody*> moving = [] {
        std::vector<Rigidbody*> list;
        list.reserve(kWeldedAtOnce);
        return list;
    }();
    moving.clear();
    for (Rigidbody* rb : bodies) {
        if (!rb || rb->welded_ == on) continue;
        // Moving on as its place on the carrier moves, before any carrier changes shape.
        if (Rigidbody* carrier = on ? nullptr : rb->Carrier()) {
            // Includes the carrier's spin: a part 3 units out from the axis of a carrier turning
            // at 2 rad/s gets 6 units/s on top of the linear velocity. Build gives these stored
            // values to a Bullet body it newly makes.
            rb->velocity_ = carrier->GetPointVelocity(rb->worldCenterOfMass());
            rb->angularVelocity_ = carrier->angularVelocity();
        }
        // When welding, only bodies registered in the world have to leave it; when unwelding, only
        // active and enabled ones may join. The rest just change their flag, and OnEnable reads
        // that later.
        if (on ? rb->registered_ : rb->isActiveAndEnabled()) moving.push_back(rb);
    }
    for (Rigidbody* rb : bodies)
        if (rb) rb->welded_ = on;
    if (moving.empty()) return;
    if (on)
        PhysicsWorld::inst().Remove(moving);
    else
        PhysicsWorld::inst().Add(moving);
}

// Starts at the parent, so a body never finds itself. Null when this body is not welded, the world
// is gone or no body in the world lies above; callers have to handle that. Looked up again on each
// call, so changes of parent are followed.
Rigidbody* Rigidbody::Carrier() const {
    if (!welded_ || !PhysicsWorld::existing()) return nullptr;
    return PhysicsWorld::BodyAt(transform()->parent());
}

void Rigidbody::setSuspended(bool on) {
    if (suspended_ == on) return;
    suspended_ = on;
    Changed();
}

void Rigidbody::setReportsContacts(bool on) {
    reportsContacts_ = on;
    // Drops a touch noted earlier, so that switching reports on starts from a clear state.
    touched_ = false;
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (body_) ApplyFactors();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    collisionDetectionMode_ = m;
    if (body_) ApplyContinuous();
}

void Rigidbody::setAutomaticCenterOfMass(bool on) {
    automaticCenterOfMass_ = on;
    Changed();
}

void Rigidbody::setAutomaticInertiaTensor(bool on) {
    automaticInertiaTensor_ = on;
    Changed();
}

void Rigidbody::setIncludeLayers(int mask) {
    includeLayers_ = mask;
    Changed();
}

void Rigidbody::setExcludeLayers(int mask) {
    excludeLayers_ = mask;
    Changed();
}

void Rigidbody::setSleepThreshold(float energy) {
    sleepThreshold_ = energy >= 0.0f ? energy : 0.0f;  // NaN too
    if (body_) ApplySleep();
}

// ---- Motion --------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    if (const Rigidbody* carrier = Carrier()) return carrier->GetPointVelocity(worldCenterOfMass());
    return body_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
    // Stored even when nothing can take it yet, since Build passes it to a newly made Bullet body.
    // A kinematic body is not set in motion by it.
    velocity_ = v;
    if (!body_ || isKinematic_) return;
    body_->setLinearVelocity(ToBt(v));
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (const Rigidbody* carrier = Carrier()) return carrier->angularVelocity();
    return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (!body_ || isKinematic_) return;
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!body_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
    // Despite its name, getVelocityInLocalPoint takes an offset from the centre of mass in world
    // axes, so the point is shifted but not rotated.
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const {
    if (!body_) return transform()->position();
    // With centerOfMass_ (0, 1, 0) and no rotation, a Bullet position of (0, 5, 0) gives (0, 4,
    // 0). This is Bullet's placement, which can differ from the transform until one is synced to
    // the other.
    return FromBt((body_->getWorldTransform() * Offset(-centerOfMass_)).getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!body_) return transform()->rotation();
    return FromBt(body_->getWorldTransform().getRotation());
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_) return FromBt(body_->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (welded_) {
        // Acts at this part's own centre, not the carrier's, so a push on an outlying part also
        // turns the whole.
        AddForceAtPosition(force, worldCenterOfMass(), mode);
        return;
    }
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    btVector3 f = ToBt(force);
    // Bullet divides by mass, so the two modes that ignore mass multiply by it first: an
    // acceleration of 3 on mass 2 becomes a force of 6. Forces gather until the step, whereas
    // impulses change the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(f * mass_);
            break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (welded_) {
        // What would change this part's own mass acts on the whole.
        Rigidbody* carrier = Carrier();
        // With no carrier to act on, the force is dropped.
        if (!carrier) return;
        // Converted with this part's mass before passing on, because the carrier would multiply by
        // its own. A velocity change of 3 on a part of mass 2 is an impulse of 6, which moves a
        // carrier of mass 60 by 0.1.
        if (mode == ForceMode::VelocityChange)
            carrier->AddForceAtPosition(force * mass_, position, ForceMode::Impulse);
        else if (mode == ForceMode::Acceleration)
            carrier->AddForceAtPosition(force * mass_, position, ForceMode::Force);
        else
            carrier->AddForceAtPosition(force, position, mode);
        return;
    }
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    btVector3 f = ToBt(force);
    // The lever arm from the centre of mass, in world axes. A force whose line passes through the
    // centre gives no turn.
    btVector3 r = ToBt(position) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(f, r);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(f * mass_, r);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(f, r);
            break;
        case ForceMode::VelocityChange:
            body_->applyImpulse(f * mass_, r);
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (welded_) {
        // The mode is passed on unchanged, so in the Acceleration and VelocityChange modes it is
        // the carrier's inertia that scales the torque.
        if (Rigidbody* carrier = Carrier()) carrier->AddTorque(torque, mode);
        return;
    }
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    btVector3 t = ToBt(torque);
    // Inertia is stored along the body's axes, so the vector is turned into them, scaled and
    // turned back. Bullet's inverse inertia then cancels the scaling: with 2 about the body's Y
    // axis, an acceleration of 4 becomes a torque of 8 and turns the body at 4 again.
    auto worldInertia = [this](const btVector3& v) {
        btMatrix3x3 r = body_->getWorldTransform().getBasis();
        btVector3 local = v * r;  // into the body's axes
        btVector3 i = ToBt(inertiaTensor_);
        return r * btVector3(local.x() * i.x(), local.y() * i.y(), local.z() * i.z());
    };
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->applyTorque(worldInertia(t));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->applyTorqueImpulse(worldInertia(t));
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // A welded body has no Bullet body in play but still passes, because AddForce sends the push
    // on to its carrier.
    if ((!body_ && !welded_) || isKinematic_) return;
    Vector3 centre = worldCenterOfMass();
    // Only the direction uses the lowered point; range and falloff use the real position. With
    // force 100, radius 10, modifier 3 and a centre 4 to the side, the strength is 60 and the
    // direction (0.8, 0.6), so the push is 48 sideways and 36 up. A radius of zero or less means
    // no limit and no falloff.
    Vector3 from = position - Vector3::up() * upwardsModifier;
    float distance = Vector3::Distance(centre, position);
    if (radius > 0.0f && distance > radius) return;
    float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    Vector3 dir = (centre - from).normalized();
    // A centre exactly on the lowered point gives no direction, so the push goes straight up.
    if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up();
    AddForce(dir * strength, mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!inWorld_) {
        transform()->setPosition(p);
        return;
    }
    // Only noted here and applied by the world at its next step; another call before then replaces
    // the target. Outside the world no step would apply it, hence the direct move above.
    movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (!inWorld_) {
        transform()->setRotation(q);
        return;
    }
    moveRotation_ = q.normalized();
}

void Rigidbody::Sleep() {
    if (!inWorld_ || isKinematic_) return;
    // Sleeping alone would keep the old velocities, and the body would resume them on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
    return inWorld_ && !isKinematic_ && !body_->isActive();
}

// ---- Physics world side ----------------------------------------------------------------------------

void Rigidbody::Build(Vector3 gravity, float fixedDelta) {
    // The steps depend on each other: part poses give the volumes, these the centre of mass, that
    // the child offsets and the inertia, and only then can the Bullet body be filled in.
    btTransform pose = PoseOf(transform());
    if (!compound_) compound_ = std::make_unique<btCompoundShape>();
    while (compound_->getNumChildShapes() > 0)
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);

    // Kept between builds (all on the main thread): ragdolls going limp rebuild bodies in steady frames.
    static std::vector<Collider*> parts;
    static std::vector<btTransform> relative;
    static std::vector<float> volumes;
    parts.clear();
    relative.clear();
    volumes.clear();
    float totalVolume = 0.0f;
    for (Collider* c : colliders_) {
        if (!c->inCompound_) continue;
        // The shape has to exist before its bounds are measured below.
        c->EnsureShape();
        Vector3 p;
        Quaternion q;
        c->WorldPose(p, q);
        btTransform rel = pose.inverse() * ToBt(p, q);
        // Kept as the reference against which PartsChanged later judges whether the part has moved
        // on the body.
        c->compoundPosition_ = FromBt(rel.getOrigin());
        c->compoundRotation_ = FromBt(rel.getRotation());
        parts.push_back(c);
        relative.push_back(rel);
        volumes.push_back(AabbVolume(c->shape_.get()));
        totalVolume += volumes.back();
    }
    hasSolidShape_ = !parts.empty();

    if (automaticCenterOfMass_) {
        btVector3 sum(0, 0, 0);
        // The mean of the part origins weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give
        // 12 / 4 = 3.
        for (size_t i = 0; i < parts.size(); ++i) sum += relative[i].getOrigin() * volumes[i];
        centerOfMass_ = parts.empty() ? Vector3::zero() : FromBt(sum / totalVolume);
    }
    // Shifted so that the compound's origin is the centre of mass, as Bullet expects. The compound
    // holds bare pointers, so a collider's shape has to outlive its place here.
    for (size_t i = 0; i < parts.size(); ++i)
        compound_->addChildShape(Offset(-centerOfMass_) * relative[i], parts[i]->shape_.get());
    // A single part sitting at the centre of mass is the body's shape itself: Bullet's pairwise
    // algorithms are much cheaper than its compound ones.
    btCollisionShape* shape = compound_.get();
    // With an automatic centre of mass, a lone unrotated collider qualifies wherever it sits,
    // because its offset is then the centre of mass and cancels out. The compound stays filled,
    // and PartsChanged tells the two cases apart by comparing shapes.
    if (parts.size() == 1) {
        const btTransform& only = compound_->getChildTransform(0);
        if (only.getOrigin().length2() < 1e-12f &&
            only.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-4f)
            shape = parts[0]->shape_.get();
    }

    if (automaticInertiaTensor_) {
        // Each part's own inertia turned into the body's axes, moved to the centre of mass.
        btVector3 total(0, 0, 0);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Mass is shared out by volume: with mass 8, volumes 1 and 3 get 2 and 6.
            float m = mass_ * volumes[i] / totalVolume;
            btVector3 own;
            parts[i]->shape_->calculateLocalInertia(m, own);
            total += RotatedDiagonal(relative[i].getBasis(), own);
            btVector3 d = relative[i].getOrigin() - ToBt(centerOfMass_);
            // The parallel axis theorem: a part of mass 6 lying 2 along X from the centre adds 6 ·
            // 2² = 24 about Y and Z and nothing about X.
            total += btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                               d.x() * d.x() + d.y() * d.y()) *
                     m;
        }
        if (parts.empty()) total = btVector3(1, 1, 1) * (0.1f * mass_);  // a sphere of diameter 1
        // Bullet takes a zero component as infinite inertia, which would lock that axis, so each
        // is kept above zero.
        inertiaTensor_ = Vector3::Max(FromBt(total), Vector3::one() * kMinMass);
    }

    if (!body_) {
        btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape, ToBt(inertiaTensor_));
        // release() gives up the memory before it is reused and body_ adopts it after, so the
        // object has one owner and is freed once.
        if (btRigidBody* kept = spare_.release()) {
            // The same Bullet object, made afresh where it is: nothing of its last time in the world
            // (forces, sleep timers, joint lists) carries over.
            kept->~btRigidBody();
            body_.reset(new (kept) btRigidBody(info));
        } else {
            body_ = std::make_unique<btRigidBody>(info);
        }
        // Only a newly made object takes the stored velocities; one that is merely given a new
        // shape keeps those it has in Bullet.
        body_->setLinearVelocity(ToBt(velocity_));
        body_->setAngularVelocity(ToBt(angularVelocity_));
    } else {
        body_->setCollisionShape(shape);
    }
    int flags = body_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Cleared first, because a body being rebuilt may carry them from its earlier settings. One
    // without solid parts then gets no contact response, having nothing to push with.
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!hasSolidShape_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT |
                                 btCollisionObject::CF_STATIC_OBJECT);
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body is moved by its targets and transform, not by forces, so it must not
        // fall asleep in between.
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
        body_->setMassProps(mass_, ToBt(inertiaTensor_));
        // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION, the state a
        // body has if it was kinematic until now.
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0.0f);
    }
    btTransform centre = pose * Offset(centerOfMass_);
    body_->setWorldTransform(centre);
    // Set along with the placement, so that Bullet does not take the jump from the old pose as
    // motion.
    body_->setInterpolationWorldTransform(centre);
    // The world-space inverse inertia depends on both the rotation and the mass properties, so it
    // is renewed once both are set.
    body_->updateInertiaTensor();
    // Bullet's implicit gyroscopic term spins up long bodies resting on the ground (a capsule lying
    // along X rolls ever faster); the usual engine behaviour has no gyroscopic term.
    body_->setFlags(body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body_->setUserPointer(this);
    body_->setUserIndex(PhysicsWorld::kBodyTag);
    // These come last: setGravity turns the acceleration into a force with the mass set above, and
    // the sweep and sleep limits read the new shape and inertia.
    ApplyDamping(fixedDelta);
    ApplyGravity(gravity);
    ApplyFactors();
    ApplyContinuous();
    ApplySleep();
}

void Rigidbody::Retire() {
    // Kept for the next Build to reuse. From here on the getters fall back to the transform and
    // the stored velocities. The test keeps a second call from replacing the spare with null.
    if (body_) spare_ = std::move(body_);
}

void Rigidbody::ApplySleep() {
    if (sleepThreshold_ <= 0.0f) {
        body_->setSleepingThresholds(kDefaultSleepSpeed, kDefaultSleepSpin);
        return;
    }
    // ½v² = E and ½(I/m)ω² = E, with the body's smallest inertia per mass (the easiest axis to spin).
    const float linear = std::sqrt(2.0f * sleepThreshold_);
    // A threshold of 0.005 gives a linear limit of √0.01 = 0.1; with 0.1 inertia per mass the spin
    // limit is √(0.01 / 0.1), about 0.32 rad/s. The floor keeps that division finite.
    const float perMass =
        std::max(std::min({inertiaTensor_.x, inertiaTensor_.y, inertiaTensor_.z}) / mass_, 1e-6f);
    body_->setSleepingThresholds(linear, std::sqrt(2.0f * sleepThreshold_ / perMass));
}

void Rigidbody::ApplyDamping(float fixedDelta) {
    body_->setDamping(StepDamping(drag_, fixedDelta), StepDamping(angularDrag_, fixedDelta));
}

void Rigidbody::ApplyGravity(Vector3 gravity) {
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(gravity));
    } else {
        // Zero gravity alone would not last: Bullet's world writes its own gravity into bodies
        // when they are added or its gravity is set, unless this flag is present.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::ApplyFactors() {
    // Bullet multiplies forces and impulses by these factors along the world axes, so 0 shuts out
    // an axis and 1 leaves it free.
    auto keep = [this](RigidbodyConstraints f) { return HasFlag(constraints_, f) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(keep(RigidbodyConstraints::FreezePositionX),
                                     keep(RigidbodyConstraints::FreezePositionY),
                                     keep(RigidbodyConstraints::FreezePositionZ)));
    body_->setAngularFactor(btVector3(keep(RigidbodyConstraints::FreezeRotationX),
                                      keep(RigidbodyConstraints::FreezeRotationY),
                                      keep(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::ApplyContinuous() {
    if (collisionDetectionMode_ == CollisionDetectionMode::Discrete || isKinematic_ || !hasSolidShape_) {
        // A threshold of zero switches sweeping off. Written out because the body may have been
        // continuous before.
        body_->setCcdMotionThreshold(0.0f);
        body_->setCcdSweptSphereRadius(0.0f);
        return;
    }
    // Sweep once a step moves the body by more than half its thinnest extent.
    btVector3 mn, mx;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 half = (mx - mn) * 0.5f;
    // A box of 1 × 0.2 × 1 has r = 0.1: it is swept once a step moves it more than 0.05, with a
    // sphere of radius 0.09 that stays just inside its faces.
    float r = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
    body_->setCcdMotionThreshold(r * 0.5f);
    body_->setCcdSweptSphereRadius(r * 0.9f);
}

// A cheap first test: a new version says only that a transform was touched, on the body or on one
// of its parts. PartsChanged finds out whether a part really moved relative to the body.
bool Rigidbody::MovedSinceSync() const {
    if (transform()->changeVersion() != syncedVersion_) return true;
    for (const Collider* c : colliders_)
        if (c->inCompound_ && c->transform()->changeVersion() != c->syncedVersion_) return true;
    return false;
}

Rigidbody::PartsChange Rigidbody::PartsChanged() const {
    btTransform pose = PoseOf(transform());
    PartsChange change = PartsChange::None;
    for (const Collider* c : colliders_) {
        if (!c->inCompound_ || c->transform()->changeVersion() == c->syncedVersion_) continue;
        // Scale is built into the shape, so a new one cannot be handled by moving the child.
        if ((c->transform()->lossyScale() - c->shapeScale_).sqrMagnitude() >= 1e-12f)
            return PartsChange::Rebuild;
        // A collider on the body's own object moves with it: only its shape settings place it.
        if (c->transform() == transform()) continue;
        Vector3 p;
        Quaternion q;
        c->WorldPose(p, q);
        btTransform rel = pose.inverse() * ToBt(p, q);
        // Within a millimetre (float error at a few hundred units) and a hundredth of a degree: two
        // unit quaternions that far apart differ by about sin(0.005°) in their components (a dot
        // product cannot tell that from 1 in float).
        const Quaternion now = FromBt(rel.getRotation()), was = c->compoundRotation_;
        // q and -q are the same rotation, so the signs are aligned before comparing. For (0, 0, 0,
        // 1) and (0, 0, 0, -1) the differences come out as 0 instead of 2.
        const float sign = Quaternion::Dot(now, was) < 0.0f ? -1.0f : 1.0f;
        const float dx = now.x - sign * was.x, dy = now.y - sign * was.y, dz = now.z - sign * was.z,
                    dw = now.w - sign * was.w;
        bool moved = (FromBt(rel.getOrigin()) - c->compoundPosition_).sqrMagnitude() > 1e-6f ||
                     dx * dx + dy * dy + dz * dz + dw * dw > kPartTurnTolerance2;
        if (!moved) continue;
        // A dynamic body's mass spreads differently, and a lone part is the body's shape itself.
        if (!isKinematic_ || body_->getCollisionShape() != compound_.get()) return PartsChange::Rebuild;
        // The loop goes on, since a later part may still call for a full rebuild.
        change = PartsChange::Placement;
    }
    return change;
}

void Rigidbody::PlaceParts() {
    btTransform pose = PoseOf(transform());
    // Counts only the parts in the compound, in the order Build added them, so colliders_ must
    // keep that order between a Build and this call. The centre of mass stays as it was.
    int index = 0;
    for (Collider* c : colliders_) {
        if (!c->inCompound_) continue;
        Vector3 p;
        Quaternion q;
        c->WorldPose(p, q);
        btTransform rel = pose.inverse() * ToBt(p, q);
        c->compoundPosition_ = FromBt(rel.getOrigin());
        c->compoundRotation_ = FromBt(rel.getRotation());
        // The false puts off the bounds, which are then renewed once after the loop instead of
        // once per part.
        compound_->updateChildTransform(index++, Offset(-centerOfMass_) * rel, false);
    }
    compound_->recalculateLocalAabb();
}

void Rigidbody::Teleport() {
    btTransform centre = PoseOf(transform()) * Offset(centerOfMass_);
    body_->setWorldTransform(centre);
    body_->setInterpolationWorldTransform(centre);
    // Velocities are left alone. Waking matters because a sleeping body moved into the air would
    // otherwise hang there.
    body_->activate(true);
}

void Rigidbody::WriteToTransform() {
    // The reverse of Teleport: steps back from the centre of mass to the object's origin before
    // writing.
    btTransform pose = body_->getWorldTransform() * Offset(-centerOfMass_);
    transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
}

// Call it once transforms and Bullet body agree: it marks the current versions as seen, so a
// change not yet carried over would be missed.
void Rigidbody::RecordSync() {
    syncedVersion_ = transform()->changeVersion();
    syncedLayer_ = gameObject()->layer();
    for (Collider* c : colliders_)
        if (c->inCompound_) c->syncedVersion_ = c->transform()->changeVersion();
}

void Rigidbody::Serialize(Archive& a) {
    a("mass", mass_);
    a("drag", drag_);
    a("angularDrag", angularDrag_);
    a("useGravity", useGravity_);
    a("isKinematic", isKinematic_);
    a("interpolation", interpolation_);
    a("collisionDetectionMode", collisionDetectionMode_);
    a("constraints", constraints_);
    a("automaticCenterOfMass", automaticCenterOfMass_);
    a("centerOfMass", centerOfMass_);
    a("automaticInertiaTensor", automaticInertiaTensor_);
    a("inertiaTensor", inertiaTensor_);
    a("includeLayers", includeLayers_);
    a("excludeLayers", excludeLayers_);
    a("maxAngularVelocity", maxAngularVelocity_);
    a("sleepThreshold", sleepThreshold_);
    a("cosmetic", cosmetic_);
    // Reading writes the fields directly, past the setters, so their limits on mass and sleep
    // threshold are applied again here, NaN thresholds included. A negative drag needs none, as
    // StepDamping treats it as zero. One rebuild then covers all the fields.
    if (a.reading()) {
        if (!(sleepThreshold_ >= 0.0f)) sleepThreshold_ = 0.0f;
        mass_ = std::max(mass_, kMinMass);
        Changed();
    }
}

}  // namespace engine
