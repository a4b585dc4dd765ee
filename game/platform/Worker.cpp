#include "game/platform/Worker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/effects/RagdollGenerator.h"

namespace Game {

void Worker::Awake() {
    Human::Awake();
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    _workModelTrans = engine::Ref<engine::Transform>(transform()->Find(WORK_MODEL_NAME));
}

void Worker::Die() {
    if (IsDie()) return;
    SetIsDie(true);
    SwapObjectsOnDie();
    if (!_animator) return;
    _animator->setEnabled(false);
    if (RagdollGenerator* ragdoll = GetComponentInChildren<RagdollGenerator>()) ragdoll->GenerateRagdoll();
}

}  // namespace Game
