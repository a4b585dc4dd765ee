/*
 * Gives a rope worker its drill: Awake takes the numbers from the level record, and each Attack
 * hits the target at the strike point, then plays the debris effect and the sound there is a
 * manager for.
 */
#include "game/platform/DrillWorker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingInt.h"
#include "foundation/audio/AudioManager.h"
#include "game/config/WorkerData.h"
#include "game/effects/EffectManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(DrillWorker);

void DrillWorker::Awake() {
    RopeWorker::Awake();
    const cfg::WorkerData* data = SetUpFromLevelData(EnumWorkerType::DrillWorker, "钻头工人配置为空");
    if (!data) return;
    _moveSpeed = data->MoveSpeed;
}

void DrillWorker::Attack() {
    ICanBeHit* target = StrikeTarget();
    if (!target) return;
    const engine::Vector3 pos = StrikePos();
    // The bonus is read at every strike, so a raise during the level counts at once.
    target->Hit(engine::SaturatingInt::Add(_attackDamage, GameManager::inst().DrillIncreaseAtk), pos);
    if (EffectManager* effects = EffectManager::inst()) effects->PlayEffect(_attackEffect, pos);
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Drill);
}

}  // namespace Game
