/*
 * Watches for result windows and restarts the level scene from the frame system. The listener only
 * notes the window in _pending; Step does the closing and loading later, outside the window
 * manager's open call.
 */
#include "main/bot/LevelAdvancer.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/flow/GameManager.h"
#include "ui/framework/WindowManager.h"

namespace wreckcrew {

using ui::WindowId;
using ui::WindowManager;

void LevelAdvancer::Install() {
    if (installed()) return;
    _listenerId = WindowManager::AddOpenListener(
        [this](WindowId id, const std::vector<std::any>& /*values*/) { OnWindowOpened(id); });
    _systemId = engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 0, [this] { Step(); });
}

void LevelAdvancer::Uninstall() {
    if (!installed()) return;
    WindowManager::RemoveOpenListener(_listenerId);
    engine::Runtime::inst().RemoveSystem(_systemId);
    // installed() tests this id, so clearing it allows a new Install.
    _listenerId = 0;
    _systemId = 0;
    _pending.reset();
}

void LevelAdvancer::OnWindowOpened(WindowId id) {
    if (id == WindowId::LEVEL_FINISH || id == WindowId::LEVEL_FAIL) _pending = id;
}

void LevelAdvancer::Step() {
    if (!_pending) return;
    const WindowId result = *_pending;
    // Cleared before the calls below, so a result window opened during them stays noted for the
    // next Step.
    _pending.reset();
    WindowManager::Close(WindowId::GAME_MAIN, false);
    WindowManager::Close(result, false);
    // The game manager is prepared before the scene that uses it loads.
    Game::GameManager::inst().Init();
    engine::SceneManager::LoadScene(LEVEL_SCENE);
}

}  // namespace wreckcrew
