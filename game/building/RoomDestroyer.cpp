/*
 * Registers the marker component RoomDestroyer, whose behaviour is written inline in its header.
 */
#include "game/building/RoomDestroyer.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {
ENGINE_REGISTER_COMPONENT(RoomDestroyer);
}  // namespace Game
