#pragma once
// Marks a body that destroys every room it touches (the iron ball; a platform may carry one too).
// The room raises the event before it dies, so subscribers act on the room while it still stands.
#include "engine/core/Component.h"
#include "foundation/core/Multicast.h"

namespace Game {

class Room;

class RoomDestroyer : public engine::Component {
    ENGINE_COMPONENT(RoomDestroyer)
public:
    // The event of a destroyed room. (It shares its name with the destroy hook of components, which
    // this marker does not use.)
    foundation::Multicast<void(Room*)> OnDestroy;

    void OnDestroyRoom(Room* room) { OnDestroy.Invoke(room); }
};

}  // namespace Game
