#pragma once
// Base of the flying objects that carry a hit: bombs and stones thrown at rooms, bullets shot at the
// platform. Their creator sets the target point, the damage and the target right after creating them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/characters/HitInterfaces.h"

namespace Game {

class Projectile : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
    virtual void Move() {}
    // Hits the target (if any) where the projectile is, then removes the projectile.
    virtual void Attack();
    virtual void SetTargetPos(engine::Vector3 targetPos) { _targetPos = targetPos; }
    virtual void SetTarget(engine::Ref<ICanBeHit> target) { _target = std::move(target); }
    void SetDamage(int damage) { _damage = damage; }

    engine::Vector3 targetPos() const { return _targetPos; }
    int damage() const { return _damage; }
    ICanBeHit* target() const { return _target.get(); }

protected:
    engine::Vector3 _targetPos;
    int32_t _damage = 0;
    engine::Ref<ICanBeHit> _target;
};

}  // namespace Game
