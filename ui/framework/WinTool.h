#pragma once
// Registers the game's windows and opens the framework's standard windows.
//
// The window classes live above this layer: the screens layer adds its window packages with
// AddWindowPackage (from a static initialiser, see docs/WINDOWS.md), and RegisterWindows, called once
// at start-up, binds each package and registers its windows.
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/WindowId.h"
#include "ui/framework/WindowInfo.h"

namespace ui {

class WinTool {
public:
    struct WindowEntry {
        WindowId windowId;
        WindowInfo::Skin skinType;
        WindowInfo::WindowType windowType;
    };
    struct WindowPackage {
        WindowInfo::Binder binderType;
        std::string packageName;
        std::vector<WindowEntry> windowList;
    };

    // Returns true, for use as a static initialiser. A package added after RegisterWindows ran is
    // registered at once.
    static bool AddWindowPackage(WindowPackage package);
    // A package added but not yet registered is no longer registered by RegisterWindows.
    static void RemoveWindowPackage(const std::string& packageName);
    // Once per process (again after a process reset); later calls do nothing.
    static void RegisterWindows();
    // Binds the package's classes, then registers every window of the list, single-instance.
    static void InitWindowPackage(const WindowInfo::Binder& binderType, const std::string& packageName,
                                  const std::vector<WindowEntry>& windowList);

    static void ShowConfirm(const std::string& ubbContent, const std::string& title);
    static void FlashTip(const std::string& htmlText);
    static void Blink(std::function<void()> onBlink);
    // Opens the touch blocker, or closes it when `block` is false.
    static void BlockTouch(bool block);
    // Nothing: the game has no ask window.
    static void ShowAsk(const std::string& ubbContent, std::function<void()> onConfirm,
                        std::function<void()> onCancel);
    // The packages are registered into the window manager again on the next use (after its reset).
    static void Reset() { _isRegistered = false; }

private:
    static std::vector<WindowPackage>& packages();
    static inline bool _isRegistered = false;
};

}  // namespace ui
