#include "game/platform/DrillWorker.h"

#include "engine/core/SaturatingInt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManager.h"
#include "game/config/ConfigManager.h"
#include "game/effects/EffectManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(DrillWorker);

void DrillWorker::Awake() {
    RopeWorker::Awake();
    const cfg::WorkerData* data =
        cfg::ConfigManager::inst().CurLevelData().FindWorker(EnumWorkerType::DrillWorker);
    if (!data) {
        engine::Log::Error("钻头工人配置为空");
        return;
    }
    _moveSpeed = data->MoveSpeed;
    _maxHp = data->MaxHp;
    _curHp = data->MaxHp;
    _attackDamage = data->Damage;
}

void DrillWorker::Attack() {
    ICanBeHit* target = StrikeTarget();
    if (!target) return;
    const engine::Vector3 pos = StrikePos();
    target->Hit(engine::SaturatingInt::Add(_attackDamage, GameManager::inst().DrillIncreaseAtk), pos);
    if (EffectManager* effects = EffectManager::inst()) effects->PlayEffect(_attackEffect, pos);
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Drill);
}

}  // namespace Game
