#include "game/platform/Trigger.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/IReleaseIronBall.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(Trigger);

void Trigger::Serialize(engine::Archive& a) {
    a("ReleaseIronballTrigger", ReleaseIronballTrigger);
}

void Trigger::Update() {
    const bool rose = ReleaseIronballTrigger && !_last;
    _last = ReleaseIronballTrigger;
    if (!rose) return;
    // Through the main window's press (its button animation, then the release); straight to the release
    // only where no main window is open.
    if (auto* window =
            dynamic_cast<IReleaseIronBall*>(ui::WindowManager::GetWindow(ui::WindowId::GAME_MAIN).get()))
        window->ReleaseIronBall();
    else
        GameManager::inst().ReleaseIronBall();
}

}  // namespace Game
