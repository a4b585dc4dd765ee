/*
 * Gives a unit its model references, its level statistics and its death. SetUpFromLevelData
 * overwrites hit points and damage only when the level has a record, so a derived class can tell
 * by the null answer that its old values still stand.
 */
#include "game/platform/Worker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/effects/RagdollGenerator.h"

namespace Game {

void Worker::Awake() {
    Human::Awake();
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    _workModelTrans = engine::Ref<engine::Transform>(transform()->Find(WORK_MODEL_NAME));
}

const cfg::WorkerData* Worker::SetUpFromLevelData(EnumWorkerType type, const char* missingError) {
    const cfg::WorkerData* data = cfg::ConfigManager::inst().CurLevelData().FindWorker(type);
    if (!data) {
        if (missingError) engine::Log::Error(missingError);
        return nullptr;
    }
    _maxHp = data->MaxHp;
    _curHp = data->MaxHp;
    _attackDamage = data->Damage;
    return data;
}

void Worker::Die() {
    if (IsDie()) return;
    SetIsDie(true);
    SwapObjectsOnDie();
    if (!_animator) return;
    // An enabled animator would keep posing the bones against the ragdoll. A worker without an
    // animator never gets this far.
    _animator->setEnabled(false);
    if (RagdollGenerator* ragdoll = GetComponentInChildren<RagdollGenerator>()) ragdoll->GenerateRagdoll();
}

}  // namespace Game
