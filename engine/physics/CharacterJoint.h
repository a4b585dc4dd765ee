#pragma once
// A ball-and-socket joint with a twist limit about `axis` and an elliptical swing limit: swing1 about
// `swingAxis`, swing2 about axis × swingAxis (all in the object's local space, degrees). It ties the
// Rigidbody on its object to `connectedBody`, or to the world when none was ever set. The rest pose is
// the relative placement of the two bodies when the joint connects (on enable, or when a setting
// changes); twist is measured positive by the right-hand rule about `axis`.
//
// Simulated: anchors, axes, all limit angles, projection distance, break force and torque, collision
// between the connected bodies. Kept for templates and copies without an effect here: limit springs,
// limit bounciness and contact distance, projection angle, preprocessing and the mass scales.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/JointLimits.h"

class btConeTwistConstraint;
class btTypedConstraint;
struct btJointFeedback;

namespace engine {

class Rigidbody;

class CharacterJoint : public Component {
    ENGINE_COMPONENT(CharacterJoint)
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* rb);
    Vector3 anchor() const { return anchor_; }
    void setAnchor(Vector3 a);
    Vector3 axis() const { return axis_; }
    void setAxis(Vector3 a);
    Vector3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(Vector3 a);
    // When on, the connected anchor is wherever the anchor lies on the connected body at connection time.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // In the connected body's local space (the world's when none).
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector3 a);

    SoftJointLimitSpring twistLimitSpring() const { return twistLimitSpring_; }
    void setTwistLimitSpring(SoftJointLimitSpring s) { twistLimitSpring_ = s; }
    SoftJointLimit lowTwistLimit() const { return lowTwistLimit_; }
    void setLowTwistLimit(SoftJointLimit l);
    SoftJointLimit highTwistLimit() const { return highTwistLimit_; }
    void setHighTwistLimit(SoftJointLimit l);
    SoftJointLimitSpring swingLimitSpring() const { return swingLimitSpring_; }
    void setSwingLimitSpring(SoftJointLimitSpring s) { swingLimitSpring_ = s; }
    SoftJointLimit swing1Limit() const { return swing1Limit_; }
    void setSwing1Limit(SoftJointLimit l);
    SoftJointLimit swing2Limit() const { return swing2Limit_; }
    void setSwing2Limit(SoftJointLimit l);

    // Projection pulls the body back onto the connected anchor when they drift further apart.
    bool enableProjection() const { return enableProjection_; }
    void setEnableProjection(bool on) { enableProjection_ = on; }
    float projectionDistance() const { return projectionDistance_; }
    void setProjectionDistance(float d) { projectionDistance_ = d; }
    float projectionAngle() const { return projectionAngle_; }
    void setProjectionAngle(float degrees) { projectionAngle_ = degrees; }
    // A joint whose force or torque exceeds these breaks: it sends "OnJointBreak" (the force as text) to
    // its object and is destroyed.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float t);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    bool enablePreprocessing() const { return enablePreprocessing_; }
    void setEnablePreprocessing(bool on) { enablePreprocessing_ = on; }
    float massScale() const { return massScale_; }
    void setMassScale(float s) { massScale_ = s; }
    float connectedMassScale() const { return connectedMassScale_; }
    void setConnectedMassScale(float s) { connectedMassScale_ = s; }

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    friend class PhysicsWorld;

    void Changed();
    // Physics world side: the constraint between the two bodies as they stand now.
    std::unique_ptr<btTypedConstraint> Connect(Rigidbody& own, Rigidbody* other);
    void Disconnect();
    // Moves the own body back onto the anchor when projection is on and it drifted too far.
    void Project();
    // True when the last step's force or torque exceeded the break thresholds.
    bool Overloaded() const;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1, 0, 0};
    Vector3 swingAxis_{0, 1, 0};
    bool autoConfigureConnectedAnchor_ = true;
    Vector3 connectedAnchor_;
    SoftJointLimitSpring twistLimitSpring_;
    SoftJointLimit lowTwistLimit_{-20.0f};
    SoftJointLimit highTwistLimit_{70.0f};
    SoftJointLimitSpring swingLimitSpring_;
    SoftJointLimit swing1Limit_{40.0f};
    SoftJointLimit swing2Limit_{40.0f};
    bool enableProjection_ = false;
    float projectionDistance_ = 0.1f;
    float projectionAngle_ = 180.0f;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool enablePreprocessing_ = true;
    float massScale_ = 1.0f;
    float connectedMassScale_ = 1.0f;

    std::unique_ptr<btTypedConstraint> constraint_;
    // The last constraint, kept while disconnected (its bodies out of the world, welded or rebuilt) to be
    // made afresh in place by the next Connect.
    std::unique_ptr<btConeTwistConstraint> spare_;
    std::unique_ptr<btJointFeedback> feedback_;
    Rigidbody* ownBody_ = nullptr;
    Rigidbody* otherBody_ = nullptr;
    bool registered_ = false;
    bool broken_ = false;
};

}  // namespace engine
