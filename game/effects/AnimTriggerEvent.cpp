/*
 * Relays a clip event in two steps: ReceiveMessage accepts the event and Trigger sends its
 * argument on to the target object, logging a failure.
 */
#include "game/effects/AnimTriggerEvent.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(AnimTriggerEvent);

void AnimTriggerEvent::Serialize(engine::Archive& a) {
    a("obj", obj);
}

bool AnimTriggerEvent::Trigger(std::string_view functionName) {
    if (!obj) {
        engine::Log::ErrorOnce("AnimTriggerEvent: no object to call ", functionName, " on");
        return false;
    }
    if (obj->SendMessage(functionName)) return true;
    engine::Log::ErrorOnce("AnimTriggerEvent: ", obj->name(), " has no operation ", functionName);
    return false;
}

bool AnimTriggerEvent::ReceiveMessage(std::string_view method, std::string_view argument) {
    if (method != "Trigger") return false;
    // The result is dropped: returning true only says that the method was recognised.
    Trigger(argument);
    return true;
}

}  // namespace Game
