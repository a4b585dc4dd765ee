/*
 * Registers a marker without behaviour, which HumanKiller looks for on touched rigidbodies.
 */
#include "game/platform/HumanKillerTrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(HumanKillerTrigger);

}  // namespace Game
