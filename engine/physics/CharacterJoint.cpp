/*
 * Turns the joint's settings into a Bullet cone-twist constraint between two bodies. Setters that
 * shape the constraint store their value and ask the physics world to renew the joint. Connect
 * builds the constraint from the bodies' placement at that moment, and Disconnect puts it aside in
 * spare_ for the next Connect to rebuild in the same memory. Connect only returns the constraint:
 * its caller must store it in constraint_ before Project can correct drift or Overloaded can
 * compare the load with the break thresholds.
 */
#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterJoint);

namespace {

constexpr float kMaxLimit = 177.0f;

Vector3 DivideSafe(Vector3 v, Vector3 s) {
    return {s.x != 0 ? v.x / s.x : v.x, s.y != 0 ? v.y / s.y : v.y, s.z != 0 ? v.z / s.z : v.z};
}

// The joint frame: X along the twist axis, Z along the swing axis (made perpendicular), Y = Z × X.
btMatrix3x3 JointBasis(Vector3 axis, Vector3 swingAxis) {
    Vector3 x = axis.normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    Vector3 z = Vector3::ProjectOnPlane(swingAxis, x).normalized();
    // A swing axis that is zero or parallel to the twist axis leaves nothing after projection, so
    // up is projected instead, or forward when the twist axis is nearly vertical. With both axes
    // at (0, 1, 0), |x.y| is 1 and forward is taken.
    if (z.sqrMagnitude() == 0.0f)
        z = Vector3::ProjectOnPlane(std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward(), x)
                .normalized();
    Vector3 y = Vector3::Cross(z, x);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// Serialises a float that may be infinite (JSON has no infinity): an infinite value is left out.
void OptionalFinite(Archive& a, const char* key, float& value) {
    if (a.reading() || std::isfinite(value)) a(key, value);
}

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    PhysicsWorld::LeaveAtDestruction(this);
}

void CharacterJoint::OnEnable() {
    PhysicsWorld::Join(this);
    // Not connected yet (its body welded into another, as a flying ragdoll's are): its constraint is made
    // now, as objects are being made, so that connecting in play allocates nothing; not for a body that
    // is left still (what only shows, in a run that draws nothing).
    const Rigidbody* own = GetComponent<Rigidbody>();
    if (constraint_ || spare_ || !own || (own->cosmetic() && !PhysicsWorld::inst().simulatesCosmetic()))
        return;
    // Only the memory matters here: Connect destroys this object and constructs the real
    // constraint in its place, so the fixed bodies and identity frames are mere fillers.
    spare_ = std::make_unique<btConeTwistConstraint>(btTypedConstraint::getFixedBody(),
                                                     btTypedConstraint::getFixedBody(),
                                                     btTransform::getIdentity(), btTransform::getIdentity());
}

void CharacterJoint::OnDisable() {
    PhysicsWorld::Leave(this);
}

void CharacterJoint::Changed() {
    PhysicsWorld::Renew(this);
}

void CharacterJoint::setConnectedBody(Rigidbody* rb) {
    connectedBody_ = Ref<Rigidbody>(rb);
    Changed();
}

void CharacterJoint::setAnchor(Vector3 a) {
    anchor_ = a;
    Changed();
}

void CharacterJoint::setAxis(Vector3 a) {
    axis_ = a;
    Changed();
}

void CharacterJoint::setSwingAxis(Vector3 a) {
    swingAxis_ = a;
    Changed();
}

void CharacterJoint::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    Changed();
}

void CharacterJoint::setConnectedAnchor(Vector3 a) {
    connectedAnchor_ = a;
    Changed();
}

void CharacterJoint::setLowTwistLimit(SoftJointLimit l) {
    lowTwistLimit_ = l;
    Changed();
}

void CharacterJoint::setHighTwistLimit(SoftJointLimit l) {
    highTwistLimit_ = l;
    Changed();
}

void CharacterJoint::setSwing1Limit(SoftJointLimit l) {
    swing1Limit_ = l;
    Changed();
}

void CharacterJoint::setSwing2Limit(SoftJointLimit l) {
    swing2Limit_ = l;
    Changed();
}

void CharacterJoint::setBreakForce(float f) {
    breakForce_ = std::max(f, 0.0f);
}

void CharacterJoint::setBreakTorque(float t) {
    breakTorque_ = std::max(t, 0.0f);
}

void CharacterJoint::setEnableCollision(bool on) {
    enableCollision_ = on;
    Changed();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Connect(Rigidbody& own, Rigidbody* other) {
    btRigidBody& a = *own.body_;
    // Bullet puts a body's origin at its centre of mass, so the scaled anchor is made relative to
    // that. An anchor at y 1, scaled by 2, with the centre of mass at y 0.5 gives 1.5.
    btTransform frameA(JointBasis(axis_, swingAxis_),
                       ToBt(Vector3::Scale(anchor_, transform()->lossyScale()) - own.centerOfMass_));
    btTransform anchorWorld = a.getWorldTransform() * frameA;

    btRigidBody& b = other ? *other->body_ : btTypedConstraint::getFixedBody();
    btTransform frameB = b.getWorldTransform().inverse() * anchorWorld;
    Vector3 otherScale = other ? other->transform()->lossyScale() : Vector3::one();
    Vector3 otherCentre = other ? other->centerOfMass_ : Vector3::zero();
    // The automatic anchor is written back to connectedAnchor_, so the getter and Serialize give
    // the derived value. A manual one replaces only the origin of frameB; its rotation still comes
    // from the current pose.
    if (autoConfigureConnectedAnchor_)
        connectedAnchor_ = DivideSafe(FromBt(frameB.getOrigin()) + otherCentre, otherScale);
    else
        frameB.setOrigin(ToBt(Vector3::Scale(connectedAnchor_, otherScale) - otherCentre));

    // Bullet's twist limit is symmetric: turn the own frame to the middle of [low, high].
    float low = std::clamp(std::min(lowTwistLimit_.limit, highTwistLimit_.limit), -kMaxLimit, kMaxLimit);
    float high = std::clamp(std::max(lowTwistLimit_.limit, highTwistLimit_.limit), -kMaxLimit, kMaxLimit);
    float middle = (low + high) * 0.5f * Mathf::Deg2Rad;
    // Must come after frameB is derived, or both frames would turn and the limit would stay
    // centred on the rest pose. Limits of -20 and 70 give a middle of 25 and a half range of 45: a
    // body twisted by t sits at t - 25, which is within 45 either way exactly for t from -20 to
    // 70.
    frameA = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), -middle));

    std::unique_ptr<btConeTwistConstraint> joint;
    if (btConeTwistConstraint* kept = spare_.release()) {
        kept->~btConeTwistConstraint();
        joint.reset(new (kept) btConeTwistConstraint(a, b, frameA, frameB));
    } else {
        joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    }
    joint->setLimit(std::clamp(swing1Limit_.limit, 0.0f, kMaxLimit) * Mathf::Deg2Rad,
                    std::clamp(swing2Limit_.limit, 0.0f, kMaxLimit) * Mathf::Deg2Rad,
                    (high - low) * 0.5f * Mathf::Deg2Rad);
    // Zeroed below so that Overloaded does not judge the new constraint by the load of the
    // previous one. The constraint holds just a raw pointer to it, so feedback_ must stay alive
    // while the constraint is simulated.
    if (!feedback_) feedback_ = std::make_unique<btJointFeedback>();
    *feedback_ = btJointFeedback();
    joint->setJointFeedback(feedback_.get());
    joint->enableFeedback(true);
    ownBody_ = &own;
    otherBody_ = other;
    return joint;
}

void CharacterJoint::Disconnect() {
    // The cast relies on Connect making no other kind of constraint. The spare still refers to the
    // old bodies until Connect rebuilds it, so it must not be simulated.
    if (constraint_) spare_.reset(static_cast<btConeTwistConstraint*>(constraint_.release()));
    ownBody_ = nullptr;
    otherBody_ = nullptr;
}

void CharacterJoint::Project() {
    if (!enableProjection_ || !constraint_ || ownBody_->isKinematic()) return;
    auto* joint = static_cast<btConeTwistConstraint*>(constraint_.get());
    btRigidBody& a = *ownBody_->body_;
    btVector3 onA = a.getWorldTransform() * joint->getAFrame().getOrigin();
    btVector3 onB = joint->getRigidBodyB().getWorldTransform() * joint->getBFrame().getOrigin();
    btVector3 gap = onB - onA;
    float length = gap.length();
    float allowed = std::max(projectionDistance_, 0.0f);
    // Also keeps a zero length out of the division below, since allowed is at least 0. A gap of
    // 0.5 with 0.1 allowed moves the body by 0.4 and leaves 0.1.
    if (length <= allowed) return;
    btTransform t = a.getWorldTransform();
    t.setOrigin(t.getOrigin() + gap * ((length - allowed) / length));
    a.setWorldTransform(t);
    // Bullet derives what motion states receive from the interpolation transform, so without this
    // the body could still be shown at its old place.
    a.setInterpolationWorldTransform(t);
}

bool CharacterJoint::Overloaded() const {
    if (!constraint_) return false;
    return feedback_->m_appliedForceBodyA.length() > breakForce_ ||
           feedback_->m_appliedTorqueBodyA.length() > breakTorque_;
}

void CharacterJoint::Serialize(Archive& a) {
    a("connectedBody", connectedBody_);
    a("anchor", anchor_);
    a("axis", axis_);
    a("swingAxis", swingAxis_);
    a("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    a("connectedAnchor", connectedAnchor_);
    a("twistLimitSpring", twistLimitSpring_);
    a("lowTwistLimit", lowTwistLimit_);
    a("highTwistLimit", highTwistLimit_);
    a("swingLimitSpring", swingLimitSpring_);
    a("swing1Limit", swing1Limit_);
    a("swing2Limit", swing2Limit_);
    a("enableProjection", enableProjection_);
    a("projectionDistance", projectionDistance_);
    a("projectionAngle", projectionAngle_);
    OptionalFinite(a, "breakForce", breakForce_);
    OptionalFinite(a, "breakTorque", breakTorque_);
    a("enableCollision", enableCollision_);
    a("enablePreprocessing", enablePreprocessing_);
    a("massScale", massScale_);
    a("connectedMassScale", connectedMassScale_);
    // Reading fills the fields directly, past the setters, so one renewal here covers them all.
    if (a.reading()) Changed();
}

}  // namespace engine
