#pragma once
// Opens and closes the game's windows by id. Gameplay reaches every window through here only.
//
// This is the seam before the window framework exists: it keeps which ids are open, tells listeners
// of every open (a bot presses the result windows' buttons from there), and records the opens in the
// run report. The framework later puts its windows behind the same calls.
#include <any>
#include <functional>
#include <set>
#include <vector>

#include "foundation/core/SingletonBase.h"
#include "ui/framework/WindowId.h"

namespace ui {

class WindowManager : public foundation::SingletonBase<WindowManager> {
public:
    using OpenListener = std::function<void(WindowId id, const std::vector<std::any>& values)>;

    // `values` go to the new window. Opening an id that is open already warns and changes nothing.
    void Open(WindowId windowId, std::vector<std::any> values = {});
    void Open(WindowId windowId, std::function<void()> onOpened, std::vector<std::any> values = {});
    // A hide-only close keeps the window's instance for a later Open; the id stays open.
    void Close(WindowId windowId, bool onlyHideWhenClose = false);
    bool IsOpened(WindowId windowId) const { return _opened.count(windowId) > 0; }
    // The window slides out of view and stays open (the main game window's hide transition).
    void HideUIByMoveOut(WindowId windowId);
    bool IsHiddenByMoveOut(WindowId windowId) const { return _movedOut.count(windowId) > 0; }

    // Listeners hear each open after it took effect; they may open or close windows themselves.
    int AddOpenListener(OpenListener listener);
    void RemoveOpenListener(int id);

private:
    std::set<WindowId> _opened;
    std::set<WindowId> _hidden;
    std::set<WindowId> _movedOut;
    std::vector<std::pair<int, OpenListener>> _listeners;
    int _nextListenerId = 1;
};

}  // namespace ui
