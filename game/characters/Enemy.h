#pragma once
// A gunman of an enemy room: walks to a spot of its room, then shoots at the work platform at a fixed
// rhythm until its room dies with it. Takes no damage from the workers.
#include <memory>

#include "engine/core/Prefab.h"
#include "game/characters/Human.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace Game {

class GunIKSetter;

class Enemy : public Human {
    ENGINE_COMPONENT(Enemy)
public:
    static constexpr const char* BULLET_PATH = "Prefabs/Projectile/Bullet";
    // Seconds before the arrival watch first looks at the agent, and the distance that counts as there.
    static constexpr float kArrivalWatchDelay = 0.1f;
    static constexpr float kArrivalDistance = 0.1f;

    void Awake() override;
    void Update() override;
    void Die() override;
    void Attack() override;
    // The target is always the work platform.
    void GetTarget() override {}

    // Starts walking to `pos`; once there the enemy aims and starts shooting.
    void SetMovePos(engine::Vector3 pos);
    void StartAttack();
    void SpawnBullet();

    engine::Vector3 attackTargetPos() const { return _attackTargetPos; }

    void Serialize(engine::Archive& a) override;

protected:
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;

private:
    void WatchArrival();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<GunIKSetter> _ikSetter;
    engine::Vector3 _targetMovePos;
    engine::Ref<engine::Transform> _bulletSpawnPos;
    std::shared_ptr<engine::Prefab> _bulletPrefab;
    bool _watching = false;
    float _watchElapsed = 0;
};

}  // namespace Game
