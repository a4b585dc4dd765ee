#pragma once
// Lets a working rope worker be killed by touching a body that carries a HumanKillerTrigger. The worker
// switches it on while it holds on to a room and off while it moves.
#include "engine/core/Component.h"

namespace Game {

class HumanKiller : public engine::Component {
    ENGINE_COMPONENT(HumanKiller)
public:
    bool isActive = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Game
