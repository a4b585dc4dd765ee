#include "game/platform/SlingshotWorker.h"

#include "engine/core/SaturatingInt.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(SlingshotWorker);

void SlingshotWorker::Awake() {
    PlatformWorker::Awake();
    const cfg::WorkerData* data =
        cfg::ConfigManager::inst().CurLevelData().FindWorker(EnumWorkerType::SlingshotWorker);
    if (!data) return;
    _maxHp = data->MaxHp;
    _curHp = data->MaxHp;
    _attackDamage = engine::SaturatingInt::Add(data->Damage, GameManager::inst().SlingshotIncreaseAtk);
}

void SlingshotWorker::Attack() {
    if (!TryStartThrow()) return;
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Slingshot);
}

}  // namespace Game
