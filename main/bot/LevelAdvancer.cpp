/*
 * Presses the button of the result window after a level. The open listener only notes which window
 * opened and when to press; the per-frame step does the pressing and repeats it until that window
 * can no longer be found.
 */
#include "main/bot/LevelAdvancer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gui/GButton.h"
#include "screens/LevelResultWindow.h"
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
    _listenerId = 0;
    _systemId = 0;
    // Drops the waiting window and the unfinished press, so that a later Install starts without
    // them.
    _pending.reset();
    _presser.Cancel();
}

void LevelAdvancer::OnWindowOpened(WindowId id) {
    // Other windows leave a waiting press alone; a second result window replaces it and restarts
    // the delay.
    if (id != WindowId::LEVEL_FINISH && id != WindowId::LEVEL_FAIL) return;
    _pending = id;
    _nextPress = engine::Time::time() + kFirstPressDelay;
}

void LevelAdvancer::Step() {
    _presser.Step();
    if (!_pending || engine::Time::time() < _nextPress) return;
    // The first window of the id, looked up without a list: the bot's own steps allocate nothing in play.
    auto window = std::dynamic_pointer_cast<Game::LevelResultWindow>(WindowManager::GetWindow(*_pending));
    if (!window) {
        _pending.reset();
        return;
    }
    // Set whether or not the press succeeds. _pending stays set as well, so a missed touch is
    // tried again after kRetryInterval.
    _nextPress = engine::Time::time() + kRetryInterval;
    if (engine::gui::GButton* button = window->button()) _presser.Press(*button);
}

}  // namespace wreckcrew
