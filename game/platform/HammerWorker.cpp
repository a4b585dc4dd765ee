/*
 * Gives a rope worker its hammer, with set-up in Awake and a hit plus sound in Attack, which does
 * nothing without a living target.
 */
#include "game/platform/HammerWorker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SaturatingInt.h"
#include "foundation/audio/AudioManager.h"
#include "game/config/WorkerData.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(HammerWorker);

void HammerWorker::Awake() {
    RopeWorker::Awake();
    const cfg::WorkerData* data = SetUpFromLevelData(EnumWorkerType::HammerWorker, nullptr);
    // Without a record, _moveSpeed keeps its serialized or default value.
    if (!data) return;
    _moveSpeed = data->MoveSpeed;
}

void HammerWorker::Attack() {
    ICanBeHit* target = StrikeTarget();
    if (!target) return;
    // The bonus is added per strike, never stored in _attackDamage.
    target->Hit(engine::SaturatingInt::Add(_attackDamage, GameManager::inst().HammerIncreaseAtk),
                StrikePos());
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Hammer);
}

}  // namespace Game
