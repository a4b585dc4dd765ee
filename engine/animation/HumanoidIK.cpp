/*
 * Blends the head and hands of a bound skeleton from their present pose towards the stored goals,
 * writing straight to the transforms. Because each blend starts from the pose it finds, applying a
 * partial weight twice to the same pose moves the bones further.
 */
#include "engine/animation/HumanoidIK.h"

#include "engine/animation/TwoBoneIK.h"

namespace engine {

void HumanoidIK::Apply(const HumanSkeleton& skeleton) const {
    if (lookAtWeight_ > 0) ApplyLookAt(skeleton);
    ApplyHand(skeleton, true);
    ApplyHand(skeleton, false);
}

void HumanoidIK::ApplyLookAt(const HumanSkeleton& skeleton) const {
    Transform* head = skeleton.Get(HumanBodyBones::Head);
    if (!head) return;
    Quaternion now = head->rotation();
    Vector3 facing = now * skeleton.headFacing();
    Quaternion turn = Quaternion::FromToRotation(facing, lookAtPosition_ - head->position());
    // The turn is in world space, so it goes to the left of the present rotation. A 60° turn at
    // weight 0.5 moves the head 30°.
    head->setRotation(Quaternion::Slerp(Quaternion::identity(), turn, lookAtWeight_) * now);
}

void HumanoidIK::ApplyHand(const HumanSkeleton& skeleton, bool left) const {
    const HandGoal& g = hands_[left ? 0 : 1];
    if (g.positionWeight > 0) {
        Transform* upper = skeleton.Get(left ? HumanBodyBones::LeftUpperArm : HumanBodyBones::RightUpperArm);
        Transform* lower = skeleton.Get(left ? HumanBodyBones::LeftLowerArm : HumanBodyBones::RightLowerArm);
        Vector3 end;
        if (upper && lower && skeleton.HandPosition(left, end))
            TwoBoneIK::Solve(*upper, *lower, end, Vector3::Lerp(end, g.position, g.positionWeight));
    }
    // After the arm is solved, since turning the arm bones carries the hand with them.
    if (g.rotationWeight > 0) {
        if (Transform* hand = skeleton.Get(left ? HumanBodyBones::LeftHand : HumanBodyBones::RightHand))
            hand->setRotation(Quaternion::Slerp(hand->rotation(), g.rotation, g.rotationWeight));
    }
}

}  // namespace engine
