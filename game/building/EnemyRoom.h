#pragma once
// A room that sends out enemies each time it becomes the top room; they die with it and are flung
// out by its explosion.
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/building/Room.h"

namespace Game {

class Enemy;

class EnemyRoom : public Room {
    ENGINE_COMPONENT(EnemyRoom)
public:
    void SetAsTopRoom() override;
    void Die() override;
    void Explode() override;

    const std::vector<engine::Ref<Enemy>>& enemies() const { return _lstEnemy; }
    void Serialize(engine::Archive& a) override;

private:
    std::shared_ptr<engine::Prefab> _enemyPrefab;
    engine::Ref<engine::Transform> _enemySpawnPos;
    int32_t _enemyCount = 3;
    // Enemies on one top room; a template asking for more gets this many.
    static constexpr int kMaxEnemies = 64;
    std::vector<engine::Ref<Enemy>> _lstEnemy;
    float _enemyFlyUpForce = 80.0f;
};

}  // namespace Game
