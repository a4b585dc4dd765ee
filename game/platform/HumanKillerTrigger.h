#pragma once
// Marks a body whose touch kills a working rope worker (the platform's deck when it comes down on them).
#include "engine/core/Component.h"

namespace Game {

class HumanKillerTrigger : public engine::Component {
    ENGINE_COMPONENT(HumanKillerTrigger)
};

}  // namespace Game
