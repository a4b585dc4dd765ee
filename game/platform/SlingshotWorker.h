#pragma once
// Shoots stones in a straight line, with a twang as each throw starts. Its numbers come from the level's
// slingshot-worker record when there is one.
#include "game/platform/PlatformWorker.h"

namespace Game {

class SlingshotWorker : public PlatformWorker {
    ENGINE_COMPONENT(SlingshotWorker)
public:
    void Awake() override;
    void Attack() override;
};

}  // namespace Game
