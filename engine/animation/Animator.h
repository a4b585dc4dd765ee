#pragma once
// Plays an AnimatorController on the bones below its object. Every frame after Update (before
// LateUpdate) each enabled animator advances its state, fires the clip events it passed as named
// messages to its object (GameObject::SendMessage(function, argument)), takes a transition, writes the
// (cross-faded) pose onto the bones, then runs its IK receivers and solves their goals.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorIKReceiver.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/HumanSkeleton.h"
#include "engine/animation/HumanoidIK.h"
#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"

namespace engine {

// Numbers in templates: AlwaysAnimate 0, CullUpdateTransforms 1.
enum class AnimatorCullingMode : uint8_t { AlwaysAnimate = 0, CullUpdateTransforms = 1 };

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // Position among the runtime's AfterUpdate systems.
    static constexpr int kSystemOrder = 500;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Restarts at the controller's default state with default parameters.
    void setRuntimeAnimatorController(std::shared_ptr<AnimatorController> c);
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }

    // Parameters. A name the controller lacks (or of another type) logs a warning and changes nothing.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);

    // Jumps to a state without a cross-fade; an unknown state logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const { return machine_.CurrentInfo(); }
    bool IsInTransition() const { return machine_.inTransition(); }

    // The humanoid bone of the shared skeleton, or nullptr when the character has none.
    Transform* GetBoneTransform(HumanBodyBones bone);

    // Goals for this frame's IK pass; only meaningful inside OnAnimatorIK.
    void SetLookAtWeight(float weight) { ik_.SetLookAtWeight(weight); }
    void SetLookAtPosition(Vector3 p) { ik_.SetLookAtPosition(p); }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { ik_.SetPositionWeight(goal, weight); }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { ik_.SetRotationWeight(goal, weight); }
    void SetIKPosition(AvatarIKGoal goal, Vector3 p) { ik_.SetPosition(goal, p); }
    void SetIKRotation(AvatarIKGoal goal, Quaternion q) { ik_.SetRotation(goal, q); }
    // `receiver` must implement AnimatorIKReceiver; it is called while it is enabled and alive.
    void AddIKReceiver(Component* receiver);
    void RemoveIKReceiver(Component* receiver);

    // One animation step of `dt` seconds (scaled by speed); the runtime calls it every frame.
    void Evaluate(float dt);

    // CullUpdateTransforms: in a run that draws nothing, the state still advances, events still fire
    // and IK still runs (its pose is written), but the pose is only kept, not written to the bones. It
    // is written when something needs it: SyncPose (before reading bones), and every animator before a
    // frame is drawn (SyncAllPoses). What the game reads is the same as when always animating.
    void setCullingMode(AnimatorCullingMode m);
    // Writes a kept pose to the bones: the one the last step would have written.
    void SyncPose();
    static void SyncAllPoses();
    // A run that shows its frames writes every pose at every step, so what rides on the bones (bubbles
    // facing the camera) moves the same whatever the display rate; decided once per run, never by
    // which frames happen to be drawn, so that a replay steps exactly as its recording did.
    static void SetPoseEveryStep(bool on) { _poseEveryStep = on; }

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    struct Receiver {
        Ref<Component> component;
        AnimatorIKReceiver* receiver;
    };
    static void UpdateAll();
    int Parameter(std::string_view name, AnimatorControllerParameterType type) const;
    void EnsureBound();
    // Stops when a handler disables or destroys the animator or replaces its state (generation changes).
    void FireEvents(AnimatorStateMachine::Playback p, unsigned generation);
    void ApplyPose();
    void RunIK();
    bool Culled() const;

    // What ApplyPose would write; kept while culled.
    struct PoseKey {
        const AnimationClip* from = nullptr;
        float fromTime = 0;
        const AnimationClip* to = nullptr;
        float toTime = 0;
        float weight = 1;
    };
    PoseKey keptPose_;
    bool poseKept_ = false;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    static inline bool _poseEveryStep = false;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorStateMachine machine_;
    AnimatorPose pose_;
    HumanSkeleton skeleton_;
    HumanoidIK ik_;
    std::vector<Receiver> receivers_;
    std::vector<std::string> unanswered_;  // event functions already reported as without receiver
    EnabledList<Animator>::Place listed_;
};

}  // namespace engine
