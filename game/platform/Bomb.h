#pragma once
// A bomb thrown on a falling arc: it keeps the horizontal speed that reaches its target point in the
// time a fall from rest takes to its height, spins as it flies, and explodes once there or below it.
// It re-targets in flight when its room dies.
#include "engine/core/Math.h"
#include "game/platform/Projectile.h"

namespace Game {

class Bomb : public Projectile {
    ENGINE_COMPONENT(Bomb)
public:
    void Start() override;
    void Update() override;
    void Move() override;

    float hSpeed() const { return _hSpeed; }
    engine::Vector3 hDir() const { return _hDir; }
    float vSpeed() const { return _vSpeed; }

    void Serialize(engine::Archive& a) override;

private:
    void ReTarget();
    void Explode();

    float _vAcc = -9.8f;
    engine::Vector2 _angularSpeedRange{90.0f, 360.0f};
    float _shakeDuration = 0.3f;
    float _shakeStrength = 0.5f;
    engine::Vector3 _hDir;
    float _hSpeed = 0;
    float _vSpeed = 0;
};

}  // namespace Game
