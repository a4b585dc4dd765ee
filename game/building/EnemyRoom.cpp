/*
 * Spawns enemies under the room when it is made the top one and gives each a target position from
 * the room. They are collected in one list, which Die and Explode hand to the base class helpers
 * so that room and occupants go together.
 */
#include "game/building/EnemyRoom.h"

#include <string>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CountLimit.h"
#include "engine/core/GameObject.h"
#include "game/characters/Enemy.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(EnemyRoom);

void EnemyRoom::Serialize(engine::Archive& a) {
    Room::Serialize(a);
    a("_enemyPrefab", _enemyPrefab);
    a("_enemySpawnPos", _enemySpawnPos);
    a("_enemyCount", _enemyCount);
    // The count is bounded only on reading, so the spawn loop can rely on the limit for loaded
    // data.
    if (a.reading())
        _enemyCount = engine::CountLimit::Bound(_enemyCount, kMaxEnemies,
                                                a.context().source() + ": " + a.where() + "._enemyCount");
    a("_enemyFlyUpForce", _enemyFlyUpForce);
}

void EnemyRoom::SetAsTopRoom() {
    if (!_enemyPrefab) return;
    // Without a spawn point, enemies start at the room's own position.
    engine::Transform* spawn = _enemySpawnPos ? _enemySpawnPos.get() : transform();
    for (int i = 0; i < _enemyCount; ++i) {
        engine::GameObject* g = engine::Instantiate(_enemyPrefab, transform());
        g->transform()->setPosition(spawn->position());
        Enemy* enemy = g->GetComponent<Enemy>();
        if (!enemy) continue;
        enemy->SetMovePos(GetRandomPositionInBounds());
        _lstEnemy.emplace_back(enemy);
    }
}

void EnemyRoom::Die() {
    DieWithOccupants(_lstEnemy);
}

void EnemyRoom::Explode() {
    ExplodeWithOccupants(_lstEnemy, _enemyFlyUpForce);
}

}  // namespace Game
