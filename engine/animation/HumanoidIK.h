#pragma once
// The inverse-kinematics goals of one frame (look-at, both hands) and their application to a skeleton.
// Goals are cleared before each frame's IK callbacks, so a goal holds only while someone sets it.
#include "engine/animation/HumanSkeleton.h"
#include "engine/core/Math.h"

namespace engine {

enum class AvatarIKGoal { LeftHand, RightHand };

class HumanoidIK {
public:
    void ResetGoals() { *this = HumanoidIK(); }

    void SetLookAtWeight(float w) { lookAtWeight_ = Mathf::Clamp01(w); }
    void SetLookAtPosition(Vector3 p) { lookAtPosition_ = p; }
    void SetPositionWeight(AvatarIKGoal g, float w) { Goal(g).positionWeight = Mathf::Clamp01(w); }
    void SetRotationWeight(AvatarIKGoal g, float w) { Goal(g).rotationWeight = Mathf::Clamp01(w); }
    void SetPosition(AvatarIKGoal g, Vector3 p) { Goal(g).position = p; }
    void SetRotation(AvatarIKGoal g, Quaternion q) { Goal(g).rotation = q.normalized(); }

    // Head towards the look-at point, then each hand to its goal. A hand's rotation goal needs a hand bone.
    void Apply(const HumanSkeleton& skeleton) const;

private:
    struct HandGoal {
        float positionWeight = 0, rotationWeight = 0;
        Vector3 position;
        Quaternion rotation;
    };
    HandGoal& Goal(AvatarIKGoal g) { return hands_[g == AvatarIKGoal::LeftHand ? 0 : 1]; }
    void ApplyLookAt(const HumanSkeleton& skeleton) const;
    void ApplyHand(const HumanSkeleton& skeleton, bool left) const;

    float lookAtWeight_ = 0;
    Vector3 lookAtPosition_;
    HandGoal hands_[2];
};

}  // namespace engine
