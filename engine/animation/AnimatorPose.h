#pragma once
// Binds clip curves to the bones under an animator's object and writes sampled, cross-faded poses
// onto them. Every bone some clip of the controller moves is written each frame: channels the playing
// clips do not key return to the pose the bone had when it was bound.
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimatorPose {
public:
    // Finds the bones of every clip of the controller's states (by path from `root`) and makes room for
    // their poses, ahead of the binding: all the binding allocates.
    void Prepare(Transform* root, const AnimatorController& controller);
    bool prepared() const { return prepared_; }
    // Prepares unless done, then takes each bone's pose as its rest pose.
    void Bind(Transform* root, const AnimatorController& controller);
    void Clear();
    bool bound() const { return bound_; }

    // `from` at weight 1 - w blended with `to` at weight w, each sampled at its clip time; none stands for
    // the rest pose. With w = 1 only `to` is sampled.
    void Apply(const AnimationClip* from, float fromTime, const AnimationClip* to, float toTime, float w);

private:
    struct Slot {
        Ref<Transform> bone;
        Vector3 restPosition;
        Quaternion restRotation;
        bool movesPosition = false, movesRotation = false;
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<int> slotOfCurve;  // -1: bone not found
    };
    void BindClip(Transform* root, const AnimationClip& clip);
    int SlotFor(Transform* bone);
    const ClipBinding* BindingOf(const AnimationClip* clip) const;
    void Sample(const AnimationClip* clip, float t, std::vector<Vector3>& pos,
                std::vector<Quaternion>& rot) const;

    std::vector<Slot> slots_;
    std::vector<ClipBinding> clips_;
    std::vector<Vector3> posA_, posB_;
    std::vector<Quaternion> rotA_, rotB_;
    bool prepared_ = false, bound_ = false;
};

}  // namespace engine
