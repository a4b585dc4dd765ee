#pragma once
// Beats the roof of its room with a sledgehammer: each strike hits and thumps.
#include "game/platform/RopeWorker.h"

namespace Game {

class HammerWorker : public RopeWorker {
    ENGINE_COMPONENT(HammerWorker)
public:
    void Awake() override;
    void Attack() override;
};

}  // namespace Game
