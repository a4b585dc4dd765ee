#pragma once
// A shot that flies straight to its target point and hits its target on arrival, wherever the target
// has gone meanwhile. One of its impact sounds plays at random.
#include <vector>

#include "foundation/audio/AudioType.h"
#include "game/platform/Projectile.h"

namespace Game {

class Bullet : public Projectile {
    ENGINE_COMPONENT(Bullet)
public:
    void Start() override {}
    void SetTargetPos(engine::Vector3 pos) override;
    void Move() override;
    void Update() override;
    // Hits the target at the target point; the bullet itself goes in Update.
    void Attack() override;

    float speed() const { return _speed; }

    void Serialize(engine::Archive& a) override;

protected:
    float _speed = 10.0f;
    std::vector<AudioType> _lstAudioType;
};

}  // namespace Game
