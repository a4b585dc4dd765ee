#pragma once
// What rooms, the platform and characters offer to whoever attacks or kills them.
#include "engine/core/Math.h"

namespace Game {

class ICanBeHit {
public:
    virtual ~ICanBeHit() = default;
    virtual bool IsDie() const = 0;
    virtual void Hit(int damage, engine::Vector3 pos) = 0;
};

class ICanDie {
public:
    virtual ~ICanDie() = default;
    virtual bool IsDie() const = 0;
    virtual void Die() = 0;
};

class ICanAttack {
public:
    virtual ~ICanAttack() = default;
    virtual bool CanAttack() const = 0;
    virtual void Attack() = 0;
};

}  // namespace Game
