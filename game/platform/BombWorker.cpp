#include "game/platform/BombWorker.h"

#include "engine/core/SaturatingInt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(BombWorker);

void BombWorker::Awake() {
    PlatformWorker::Awake();
    const cfg::WorkerData* data =
        cfg::ConfigManager::inst().CurLevelData().FindWorker(EnumWorkerType::BombWorker);
    if (!data) {
        engine::Log::Error("炸弹工人配置为空");
        return;
    }
    _maxHp = data->MaxHp;
    _curHp = data->MaxHp;
    _attackDamage = engine::SaturatingInt::Add(data->Damage, GameManager::inst().BombIncreaseAtk);
}

}  // namespace Game
