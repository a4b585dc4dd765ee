#pragma once
// Throws bombs on a falling arc. Its numbers come from the level's bomb-worker record; the damage bonus
// is the one of the level start.
#include "game/platform/PlatformWorker.h"

namespace Game {

class BombWorker : public PlatformWorker {
    ENGINE_COMPONENT(BombWorker)
public:
    void Awake() override;
};

}  // namespace Game
