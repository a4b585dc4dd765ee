#pragma once
// The active UI state's name: "WIN_" + the id of the topmost visible game window, else "STATE_" + the
// game state set last ("STATE_NONE" at first). Also walks the stage root for full-screen occlusion
// and for the bottom-banner size adaptation.
#include <any>
#include <functional>
#include <string>

namespace engine::gui {
class Window;
}

namespace ui {

class UIStacker {
public:
    static inline std::function<void(const std::string& activeState)> OnActiveChange;

    static void UpdateUIState(std::any state);
    static void OnWindowOpen() { UpdateActiveState(); }
    static void OnWindowClose() { UpdateActiveState(); }
    static void UpdateActiveState();
    static std::string CurStateName();
    static const std::string& CurActiveState() { return _curActiveState; }
    // Topmost first: with hiddenAll every full-screen window hides; otherwise the topmost one that is
    // not closing shows and every one below it hides.
    static void OcclusionFullWinUpdate(bool hiddenAll);
    static void AdaptWinValidateSize();
    static engine::gui::Window* GRootTopVisibleWin();
    // No listener, the state "NONE".
    static void Reset();

private:
    static inline std::any _curState = std::string("NONE");
    static inline std::string _curActiveState;
};

}  // namespace ui
