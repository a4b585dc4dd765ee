/*
 * Keeps one process-wide record of registered window classes and live windows, and takes each
 * window through opening, opened and closing. Open finds the description, has its factory make a
 * window (or re-shows a hidden one) and lets the window's own onOpened event complete the step;
 * Close does the same through Hide and onClosed. A window id must be registered before it can be
 * opened. The three id lists guard only single-instance ids; multi-instance windows are tracked by
 * uuid alone.
 */
#include "ui/framework/WindowManager.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GRoot.h"
#include "ui/framework/WindowExtend.h"

namespace ui {

struct WindowManager::State {
    // Live windows hold raw pointers to these entries. Map nodes do not move on insertion, so the
    // pointers stay good until Reset.
    std::map<WindowId, WindowInfo> _dicWindowInfo;
    // An id stays in the opened list while its window is merely hidden; that is how Open knows to
    // look for one to re-show.
    std::vector<WindowId> _lstOpeningWindow, _lstOpenedWindow, _lstClosingWindow;
    // By uuid, with the order of creation for the "first live window" lookups.
    std::map<std::string, std::shared_ptr<WindowExtend>> _dicInstancedWindow;
    std::vector<std::string> _instanceOrder;
    std::vector<std::pair<int, OpenListener>> _openListeners;
    int _nextListenerId = 1;
};

WindowManager::State& WindowManager::state() {
    // Never destroyed: live windows must not be taken apart while the process ends.
    static State* const s = new State();
    return *s;
}

bool WindowManager::Contains(const std::vector<WindowId>& list, WindowId windowId) {
    return std::find(list.begin(), list.end(), windowId) != list.end();
}

void WindowManager::Remove(std::vector<WindowId>& list, WindowId windowId) {
    std::erase(list, windowId);
}

void WindowManager::Register(WindowId windowId, std::string packageName, WindowInfo::Binder binderType,
                             WindowInfo::Skin uiType, WindowInfo::WindowType windowType, bool multiOpen) {
    State& s = state();
    // The first registration wins; a later one for the same id is dropped, so descriptions already
    // handed out never change.
    if (s._dicWindowInfo.count(windowId)) {
        engine::Log::Warning("@WindowManager registered ", ToString(windowId));
        return;
    }
    s._dicWindowInfo.emplace(windowId, WindowInfo{windowId, std::move(packageName), std::move(binderType),
                                                  std::move(uiType), std::move(windowType), multiOpen});
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
    const State& s = state();
    auto it = s._dicWindowInfo.find(windowId);
    if (it == s._dicWindowInfo.end()) {
        engine::Log::Warning("@WindowManager unregister ", ToString(windowId));
        return nullptr;
    }
    return &it->second;
}

const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
    // The map is ordered by id, so when two ids share a window class the lower id's description is
    // returned.
    for (const auto& [id, info] : state()._dicWindowInfo)
        if (info.windowType.type == windowType) return &info;
    return nullptr;
}

std::shared_ptr<WindowExtend> WindowManager::GetWindow(const std::string& uuid) {
    const State& s = state();
    auto it = s._dicInstancedWindow.find(uuid);
    return it == s._dicInstancedWindow.end() ? nullptr : it->second;
}

std::shared_ptr<WindowExtend> WindowManager::GetWindow(WindowId windowId) {
    for (const std::string& uuid : state()._instanceOrder) {
        auto w = GetWindow(uuid);
        if (w && w->windowInfo && w->windowInfo->windowId == windowId) return w;
    }
    return nullptr;
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
    std::vector<std::string> out;
    for (const std::string& uuid : state()._instanceOrder) {
        auto w = GetWindow(uuid);
        if (w && w->windowInfo && w->windowInfo->windowId == windowId) out.push_back(uuid);
    }
    return out;
}

bool WindowManager::HasWindowInStage() {
    for (const auto& [uuid, w] : state()._dicInstancedWindow)
        if (w->onStage()) return true;
    return false;
}

bool WindowManager::IsOpened(WindowId windowId) {
    return Contains(state()._lstOpenedWindow, windowId);
}
bool WindowManager::IsOpening(WindowId windowId) {
    return Contains(state()._lstOpeningWindow, windowId);
}
bool WindowManager::IsClosing(WindowId windowId) {
    return Contains(state()._lstClosingWindow, windowId);
}

void WindowManager::Open(WindowId windowId, std::vector<std::any> values) {
    Open(windowId, nullptr, std::move(values));
}

void WindowManager::Open(WindowId windowId, std::function<void()> onOpened, std::vector<std::any> values) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    const WindowInfo* info = GetWindowInfo(windowId);
    if (!info) return;
    State& s = state();
    const bool single = !info->multiOpen;
    // Multi-instance ids skip these checks, so each open of one makes another window.
    if (single) {
        if (IsOpening(windowId)) {
            engine::Log::Warning("@WindowManager can't open opening window ", ToString(windowId));
            return;
        }
        if (IsClosing(windowId)) {
            engine::Log::Warning("@WindowManager can't open closing window ", ToString(windowId));
            return;
        }
        if (IsOpened(windowId)) {
            std::shared_ptr<WindowExtend> hidden = GetWindow(windowId);
            // Opened and still showing means there is nothing to do; only a hidden window goes on
            // to be re-shown.
            if (!hidden || hidden->isShowing()) {
                engine::Log::Warning("@WindowManager window has added into stage ", ToString(windowId));
                return;
            }
            // The callback is stored in the window's own event, so a strong pointer here would
            // form a cycle and keep the window alive.
            std::weak_ptr<WindowExtend> weak = hidden;
            // Add returns the listener's id only after the callback has been built. The shared int
            // lets the callback read that id later and remove itself, so it runs for one opening
            // only.
            auto handler = std::make_shared<int>(0);
            *handler = hidden->onOpened.Add([weak, windowId, handler, onOpened, values] {
                if (auto w = weak.lock()) w->onOpened.Remove(*handler);
                // The id is already in the opened list from the first show, so only the opening
                // mark is cleared; adding it again would make a duplicate.
                Remove(state()._lstOpeningWindow, windowId);
                NotifyOpened(windowId, values);
                if (onOpened) onOpened();
            });
            // Marked before ReShow, so that the callback finds the mark to clear even if the event
            // fires during the call.
            s._lstOpeningWindow.push_back(windowId);
            hidden->ReShow(values);
            return;
        }
        // Taken before the window exists, so that an open from its constructor is refused rather than
        // making a second instance.
        s._lstOpeningWindow.push_back(windowId);
    }
    std::shared_ptr<WindowExtend> window =
        info->windowType.create ? info->windowType.create(values) : nullptr;
    if (!window) {
        // Gives the mark back when no window was made; otherwise every later open of this id would
        // be refused as still opening.
        if (single) Remove(s._lstOpeningWindow, windowId);
        return;
    }
    // Set after construction, so the window's constructor cannot rely on windowInfo. It must be in
    // place before Show, because lookups by id and Close skip a window without it.
    window->windowInfo = info;
    s._dicInstancedWindow[window->uuid] = window;
    s._instanceOrder.push_back(window->uuid);
    std::weak_ptr<WindowExtend> weak = window;
    auto handler = std::make_shared<int>(0);
    *handler = window->onOpened.Add([weak, handler, windowId, single, onOpened, values] {
        // Same one-shot pattern as for a re-shown window, but here the id also enters the opened
        // list for the first time.
        if (auto w = weak.lock()) w->onOpened.Remove(*handler);
        if (single) {
            Remove(state()._lstOpeningWindow, windowId);
            state()._lstOpenedWindow.push_back(windowId);
        }
        // Runs after the lists are updated, so a listener already sees the id as opened and may
        // close it. Listeners hear of the window before the caller's own onOpened runs.
        NotifyOpened(windowId, values);
        if (onOpened) onOpened();
    });
    window->Show();
}

void WindowManager::Close(const std::string& uuid, bool onlyHideWhenClose) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    std::shared_ptr<WindowExtend> window = GetWindow(uuid);
    if (!window || !window->windowInfo) return;
    const WindowId windowId = window->windowInfo->windowId;
    const bool single = !window->windowInfo->multiOpen;
    if (single && IsOpening(windowId)) {
        engine::Log::Warning("@WindowManager can't close opening window ", ToString(windowId));
        return;
    }
    if (single && IsClosing(windowId)) {
        engine::Log::Warning("@WindowManager can't close closing window ", ToString(windowId));
        return;
    }
    // Stored on the window because the onClosed callback reads it there to choose between keeping
    // and forgetting the window.
    window->onlyHideWhenClose = onlyHideWhenClose;
    // A hidden window sends no onClosed (the toolkit does not hide it again): its close completes here.
    if (!window->isShowing()) {
        // Hiding a hidden single-instance window again changes nothing. A full close, or any close
        // of a multi-instance window, disposes it at once.
        if (!onlyHideWhenClose || window->windowInfo->multiOpen) window->Dispose();
        return;
    }
    std::weak_ptr<WindowExtend> weak = window;
    auto handler = std::make_shared<int>(0);
    *handler = window->onClosed.Add([weak, handler, uuid, windowId, single] {
        auto w = weak.lock();
        if (w) w->onClosed.Remove(*handler);
        // Cleared for a hide-only close too, since otherwise the id could neither be opened nor
        // closed again. After such a close the id stays opened and the window stays live, ready
        // for ReShow.
        if (single) Remove(state()._lstClosingWindow, windowId);
        // The window's own flag: a multi-instance window asked to only hide is closed fully.
        if (w && w->onlyHideWhenClose) return;
        if (single) Remove(state()._lstOpenedWindow, windowId);
        state()._dicInstancedWindow.erase(uuid);
        std::erase(state()._instanceOrder, uuid);
    });
    // Marked after the callback is attached and before Hide, so the mark exists whenever onClosed
    // arrives.
    if (single) state()._lstClosingWindow.push_back(windowId);
    window->Hide();
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
    // GetWindows returns its own list of uuids, so windows leaving the registry during a close do
    // not disturb this loop.
    for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

void WindowManager::Forget(const WindowExtend& window) {
    State& s = state();
    auto it = s._dicInstancedWindow.find(window.uuid);
    // After a normal close the uuid is already gone and this returns early. The pointer comparison
    // keeps a different window under the same uuid from being dropped.
    if (it == s._dicInstancedWindow.end() || it->second.get() != &window) return;
    // Keeps the window alive while the registry lets go of it (it may hold the last reference).
    std::shared_ptr<WindowExtend> hold = it->second;
    s._dicInstancedWindow.erase(it);
    std::erase(s._instanceOrder, window.uuid);
    // The window may have been disposed in any phase, so its id is taken out of all three lists;
    // one left behind would block later opens.
    if (window.windowInfo && !window.windowInfo->multiOpen) {
        const WindowId windowId = window.windowInfo->windowId;
        Remove(s._lstOpeningWindow, windowId);
        Remove(s._lstOpenedWindow, windowId);
        Remove(s._lstClosingWindow, windowId);
    }
}

int WindowManager::AddOpenListener(OpenListener listener) {
    State& s = state();
    s._openListeners.emplace_back(s._nextListenerId, std::move(listener));
    // Returns the id just stored, then advances: the first listener gets 1, the second 2.
    return s._nextListenerId++;
}

void WindowManager::RemoveOpenListener(int id) {
    std::erase_if(state()._openListeners, [id](const auto& e) { return e.first == id; });
}

void WindowManager::NotifyOpened(WindowId windowId, const std::vector<std::any>& values) {
    // A copy: a listener may add or remove listeners.
    auto listeners = state()._openListeners;
    for (auto& [id, l] : listeners) l(windowId, values);
}

void WindowManager::Reset() {
    // Drops the registry's references to live windows and ends the life of every description, so
    // pointers from GetWindowInfo must not be kept across it. Listener ids start from 1 again.
    state() = State{};
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&WindowManager::Reset);
}  // namespace

}  // namespace ui
