#pragma once
// Implemented by components that set inverse-kinematics goals: after posing the bones each frame, an
// Animator calls every receiver registered with it (Animator::AddIKReceiver), then solves the goals.

namespace engine {

class Animator;

class AnimatorIKReceiver {
public:
    virtual void OnAnimatorIK(Animator& animator, int layerIndex) = 0;

protected:
    ~AnimatorIKReceiver() = default;
};

}  // namespace engine
