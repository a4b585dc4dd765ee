/*
 * Feeds aim goals to a humanoid animator. Start registers the component as a receiver and measures
 * the distance from neck to gun, and LateUpdate records the gun's position. While active,
 * OnAnimatorIK has Aim put the right hand on the line from neck to target and the left hand beside
 * the recorded gun position.
 */
#include "game/effects/GunIKSetter.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(GunIKSetter);

namespace {

engine::Vector3 NormalisedOrZero(engine::Vector3 v) {
    // A target right at the neck gives no direction, so a tiny vector becomes zero instead of
    // being divided by almost nothing.
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : engine::Vector3::zero();
}

}  // namespace

void GunIKSetter::Serialize(engine::Archive& a) {
    a("_gun", _gun);
}

void GunIKSetter::SetTarget(engine::Transform* target) {
    _target = engine::Ref<engine::Transform>(target);
}

void GunIKSetter::SetTarget(engine::Vector3 pos) {
    // Aim overwrites this while a target transform is set.
    _targetPos = pos;
}

void GunIKSetter::Start() {
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    if (!_animator) return;
    _animator->AddIKReceiver(this);
    _neck = engine::Ref<engine::Transform>(_animator->GetBoneTransform(engine::HumanBodyBones::Neck));
    if (_neck && _gun) _armLength = engine::Vector3::Distance(_gun->position(), _neck->position());
}

void GunIKSetter::OnDestroy() {
    if (_animator) _animator->RemoveIKReceiver(this);
}

void GunIKSetter::LateUpdate() {
    if (_gun) _gunPos = _gun->position();
}

void GunIKSetter::OnAnimatorIK(engine::Animator& animator, int /*layerIndex*/) {
    if (isActive) Aim(animator);
}

void GunIKSetter::Aim(engine::Animator& animator) {
    using engine::AvatarIKGoal;
    if (_target) _targetPos = _target->position();
    animator.SetLookAtWeight(1);
    animator.SetLookAtPosition(_targetPos);
    for (AvatarIKGoal hand : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
        animator.SetIKPositionWeight(hand, 1);
        animator.SetIKRotationWeight(hand, 1);
    }
    if (!_neck || !_gun) return;
    const engine::Vector3 neck = _neck->position();
    const engine::Vector3 d = NormalisedOrZero(_targetPos - neck);
    const engine::Vector3 gunRight = _gun->right();
    // Keeps the hand at the measured distance: neck (0, 1.5, 0), d (0, 0, 1) and length 0.6 give
    // (0, 1.5, 0.6).
    animator.SetIKPosition(AvatarIKGoal::RightHand, neck + d * _armLength);
    animator.SetIKRotation(AvatarIKGoal::RightHand, engine::Quaternion::LookRotation(d, gunRight));
    // With d = (0, 0, 1) and up along +Y the cross product is (-1, 0, 0), so the hand goes 0.2 to
    // that side.
    animator.SetIKPosition(AvatarIKGoal::LeftHand,
                           _gunPos + engine::Vector3::Cross(d, engine::Vector3::up()) * 0.2f);
    animator.SetIKRotation(AvatarIKGoal::LeftHand, engine::Quaternion::LookRotation(d, -gunRight));
}

}  // namespace Game
