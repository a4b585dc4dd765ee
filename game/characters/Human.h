#pragma once
// Base of every fighting character: the platform's workers and the enemies in the rooms. It holds the
// hit points, the attack rhythm and target, and the objects swapped when it dies.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/characters/HitInterfaces.h"
#include "game/effects/EffectType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class Human : public engine::Component, public ICanBeHit {
public:
    bool IsDie() const override { return _isDie; }
    // Set-up when created: full hit points.
    void Awake() override { _curHp = _maxHp; }
    virtual void Die() = 0;
    // Loses hit points and dies at zero; deaths after the first change nothing.
    void Hit(int damage, engine::Vector3 pos) override;
    virtual void Attack() = 0;
    virtual void GetTarget() = 0;

    // In position and allowed to attack.
    bool CanAttack = false;

    int32_t curHp() const { return _curHp; }
    int32_t maxHp() const { return _maxHp; }

    void Serialize(engine::Archive& a) override;

protected:
    virtual void SetIsDie(bool value) { _isDie = value; }
    // Hides and shows the objects listed for a death.
    void SwapObjectsOnDie();

    int32_t _maxHp = 100;
    int32_t _curHp = 0;
    std::vector<engine::Ref<engine::GameObject>> _lstObject2HideOnDie;
    std::vector<engine::Ref<engine::GameObject>> _lstObject2ShowOnDie;
    float _attackCooldown = 1.0f;
    float _attackCooldownTimer = 0.0f;
    engine::Ref<ICanBeHit> _target;
    engine::Vector3 _attackTargetPos;
    int32_t _attackDamage = 1;
    EffectType _attackEffect = EffectType::Explosion;
    engine::Ref<engine::Transform> _attackEffectPos;

private:
    bool _isDie = false;
};

}  // namespace Game
