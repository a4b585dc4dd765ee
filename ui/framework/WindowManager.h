#pragma once
// The window registry: window ids to their descriptions, the open/close rules, the ids of
// single-instance windows that are opening, opened and closing, and the live windows by instance id.
// Refused operations log a warning ("@WindowManager …") and change nothing. Main thread only.
//
// Higher layers register their window classes here (through WinTool's window packages); this layer
// never names them.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/framework/WindowId.h"
#include "ui/framework/WindowInfo.h"

namespace ui {

class WindowExtend;

class WindowManager {
public:
    using OpenListener = std::function<void(WindowId id, const std::vector<std::any>& values)>;

    static void Register(WindowId windowId, std::string packageName, WindowInfo::Binder binderType,
                         WindowInfo::Skin uiType, WindowInfo::WindowType windowType, bool multiOpen);
    // None (with a warning) for an id that is not registered.
    static const WindowInfo* GetWindowInfo(WindowId windowId);
    // The first description whose window class is `windowType`, or none.
    static const WindowInfo* GetWindowInfo(std::type_index windowType);

    static std::shared_ptr<WindowExtend> GetWindow(const std::string& uuid);
    // The first live window of the id.
    static std::shared_ptr<WindowExtend> GetWindow(WindowId windowId);
    // The uuids of every live window of the id, oldest first.
    static std::vector<std::string> GetWindows(WindowId windowId);
    template <class T>
    static std::vector<std::shared_ptr<T>> GetWindows(WindowId windowId) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& uuid : GetWindows(windowId))
            if (auto w = std::dynamic_pointer_cast<T>(GetWindow(uuid))) out.push_back(std::move(w));
        return out;
    }
    static bool HasWindowInStage();

    static bool IsOpened(WindowId windowId);
    static bool IsOpening(WindowId windowId);
    static bool IsClosing(WindowId windowId);

    // `values` go to a new window's constructor, or to ReShow of a hidden one. `onOpened` runs when
    // the show transition starts.
    static void Open(WindowId windowId, std::vector<std::any> values = {});
    static void Open(WindowId windowId, std::function<void()> onOpened, std::vector<std::any> values = {});
    // A uuid without a live window is ignored.
    static void Close(const std::string& uuid, bool onlyHideWhenClose);
    // Every live window of the id.
    static void Close(WindowId windowId, bool onlyHideWhenClose = false);

    // Listeners hear every window that starts showing (a new one or a re-shown one), in order; they may
    // open or close windows themselves.
    static int AddOpenListener(OpenListener listener);
    static void RemoveOpenListener(int id);
    // No window registered or live, no listener: the manager of a fresh process.
    static void Reset();

    // A window taken apart without a close (disposed directly) leaves the registry.
    static void Forget(const WindowExtend& window);

private:
    struct State;
    static State& state();
    static void NotifyOpened(WindowId windowId, const std::vector<std::any>& values);
    static void Remove(std::vector<WindowId>& list, WindowId windowId);
    static bool Contains(const std::vector<WindowId>& list, WindowId windowId);
};

}  // namespace ui
