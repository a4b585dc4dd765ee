/*
 * Kills the Human on its own object when, while switched on, it enters a marked body. The marker
 * is sought on the rigidbody's object, so colliders without a rigidbody are ignored.
 */
#include "game/platform/HumanKiller.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Human.h"
#include "game/platform/HumanKillerTrigger.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(HumanKiller);

void HumanKiller::OnTriggerEnter(engine::Collider* other) {
    if (!isActive || !other) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body || !body->GetComponent<HumanKillerTrigger>()) return;
    if (Human* human = GetComponent<Human>()) human->Die();
}

}  // namespace Game
