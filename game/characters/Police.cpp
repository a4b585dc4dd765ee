/*
 * Puts the level's police record over the values an enemy starts with, or logs an error and keeps
 * those when there is none.
 */
#include "game/characters/Police.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/config/ConfigManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(Police);

void Police::Awake() {
    Enemy::Awake();
    const cfg::EnemyData* data =
        cfg::ConfigManager::inst().CurLevelData().FindEnemy(cfg::EnumEnemyType::Police);
    if (!data) {
        engine::Log::Error("警察配置为空");
        return;
    }
    if (_navMeshAgent) _navMeshAgent->setSpeed(data->MoveSpeed);
    _attackDamage = data->Damage;
    // Both are set, because changing the maximum alone would leave the current hit points at the
    // earlier value.
    _maxHp = data->MaxHp;
    _curHp = data->MaxHp;
}

}  // namespace Game
