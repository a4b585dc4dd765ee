#pragma once
// Drills into the roof of its room: each strike hits, throws up debris and whines.
#include "game/platform/RopeWorker.h"

namespace Game {

class DrillWorker : public RopeWorker {
    ENGINE_COMPONENT(DrillWorker)
public:
    void Awake() override;
    void Attack() override;
};

}  // namespace Game
