#include "ui/framework/WindowManager.h"

#include "engine/core/Log.h"

namespace ui {

void WindowManager::Open(WindowId windowId, std::vector<std::any> values) { Open(windowId, nullptr, std::move(values)); }

void WindowManager::Open(WindowId windowId, std::function<void()> onOpened, std::vector<std::any> values) {
    if (_opened.count(windowId) && !_hidden.count(windowId)) {
        engine::Log::Warning("@WindowManager window has added into stage ", ToString(windowId));
        return;
    }
    _opened.insert(windowId);
    _hidden.erase(windowId);
    _movedOut.erase(windowId);
    if (onOpened) onOpened();
    // A copy: a listener may add or remove listeners.
    auto listeners = _listeners;
    for (auto& [id, l] : listeners) l(windowId, values);
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
    if (!_opened.count(windowId)) return;
    if (onlyHideWhenClose) {
        _hidden.insert(windowId);
        return;
    }
    _opened.erase(windowId);
    _hidden.erase(windowId);
    _movedOut.erase(windowId);
}

void WindowManager::HideUIByMoveOut(WindowId windowId) {
    if (_opened.count(windowId)) _movedOut.insert(windowId);
}

int WindowManager::AddOpenListener(OpenListener listener) {
    _listeners.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

void WindowManager::RemoveOpenListener(int id) {
    std::erase_if(_listeners, [id](const auto& e) { return e.first == id; });
}

}  // namespace ui
