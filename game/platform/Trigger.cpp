#include "game/platform/Trigger.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(Trigger);

void Trigger::Serialize(engine::Archive& a) {
    a("ReleaseIronballTrigger", ReleaseIronballTrigger);
}

void Trigger::Update() {
    const bool rose = ReleaseIronballTrigger && !_last;
    _last = ReleaseIronballTrigger;
    // The main window's iron-ball press ends here; until that window exists the switch goes straight on.
    if (rose) GameManager::inst().ReleaseIronBall();
}

}  // namespace Game
