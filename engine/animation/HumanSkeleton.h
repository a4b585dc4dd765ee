#pragma once
// The humanoid bones of a character, found by the names its skeleton shares ("Bip001 Pelvis", ...), with
// the frames inverse kinematics needs, taken from the pose the bones have when bound.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg,
    Count
};

// The skeleton's name of a humanoid bone ("Bip001 R Forearm" for RightLowerArm).
const char* HumanBoneName(HumanBodyBones bone);

class HumanSkeleton {
public:
    // Searches below `root`, breadth first (the shallowest bone of a name wins). A skeleton without a
    // neck bone answers its head for the neck. All the binding allocates.
    void FindBones(Transform* root);
    bool found() const { return found_; }
    // Finds the bones unless done, then takes the frames below from their pose.
    void Bind(Transform* root);
    bool bound() const { return bound_; }
    void Clear() { *this = HumanSkeleton(); }

    Transform* Get(HumanBodyBones bone) const { return bones_[static_cast<size_t>(bone)].get(); }
    // Where the head looks, in the head's own frame: the root's forward at bind time.
    Vector3 headFacing() const { return headFacing_; }
    // The hand's place: the hand bone, or without one the forearm's end — as far beyond the elbow as the
    // elbow is beyond the shoulder, along the upper arm's direction at bind time.
    bool HandPosition(bool left, Vector3& out) const;

private:
    std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::Count)> bones_;
    Vector3 headFacing_ = Vector3::forward();
    Vector3 forearmEnd_[2];  // in the forearm's local space
    bool found_ = false, bound_ = false;
};

}  // namespace engine
