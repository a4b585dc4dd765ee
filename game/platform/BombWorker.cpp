/*
 * Prepares a bomb thrower from its level record and leaves the base damage alone when there is
 * none.
 */
#include "game/platform/BombWorker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingInt.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(BombWorker);

void BombWorker::Awake() {
    PlatformWorker::Awake();
    if (!SetUpFromLevelData(EnumWorkerType::BombWorker, "炸弹工人配置为空")) return;
    // Added once, so later bonus changes miss this worker.
    _attackDamage = engine::SaturatingInt::Add(_attackDamage, GameManager::inst().BombIncreaseAtk);
}

}  // namespace Game
