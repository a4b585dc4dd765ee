#pragma once
// A stone that flies straight along its launch direction and lands where that line reaches the height
// of the aimed point; it hits its assigned target wherever it lands.
#include "game/platform/Bullet.h"

namespace Game {

class SlingshotBullet : public Bullet {
    ENGINE_COMPONENT(SlingshotBullet)
public:
    void SetTargetPos(engine::Vector3 pos) override;
};

}  // namespace Game
