#pragma once
// Makes an armed character aim its gun with both hands at a target through the animator's inverse
// kinematics, while its owner keeps `isActive` set.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorIKReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Game {

class GunIKSetter : public engine::Component, public engine::AnimatorIKReceiver {
    ENGINE_COMPONENT(GunIKSetter)
public:
    // Followed every frame while set.
    void SetTarget(engine::Transform* target);
    // A fixed aim point, used while no target transform is set.
    void SetTarget(engine::Vector3 pos);

    bool isActive = false;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnAnimatorIK(engine::Animator& animator, int layerIndex) override;
    void Serialize(engine::Archive& a) override;

    engine::Vector3 targetPos() const { return _targetPos; }

private:
    void Aim(engine::Animator& animator);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _neck;
    engine::Ref<engine::Transform> _gun;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetPos = engine::Vector3::zero();
    float _armLength = 0;
    engine::Vector3 _gunPos = engine::Vector3::zero();
};

}  // namespace Game
