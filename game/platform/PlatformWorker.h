#pragma once
// A worker standing on the platform that throws projectiles at the top room. It turns towards a random
// point of the room's top face and starts its throw animation; the animation's release event creates
// the projectile, which carries the damage.
#include <memory>
#include <string_view>

#include "engine/core/Prefab.h"
#include "game/platform/Worker.h"

namespace Game {

class PlatformWorker : public Worker {
public:
    void Update() override { Attack(); }
    // The per-frame attack step.
    void Attack() override { TryStartThrow(); }
    void GetTarget() override;
    // Called by the throw animation at its release moment.
    void GenerateProjectile();

    bool ReceiveMessage(std::string_view method, std::string_view argument) override;
    void Serialize(engine::Archive& a) override;

    float attackCooldownTimer() const { return _attackCooldownTimer; }
    engine::Vector3 attackTargetPos() const { return _attackTargetPos; }
    int attackDamage() const { return _attackDamage; }

protected:
    // The attack step; true when a throw started this frame.
    bool TryStartThrow();

    std::shared_ptr<engine::Prefab> _projectilePrefab;
    engine::Ref<engine::Transform> _projectilePivot;
    engine::Vector3 _fakePosOffest;
};

}  // namespace Game
