#pragma once
// Moves a run on after every level the way the result windows' buttons do: when LEVEL_FINISH or
// LEVEL_FAIL opens, the next frame closes the main window and the result window, prepares the game
// manager for a new level and loads the scene "Game" again (the next level after a win, the replay after
// a loss). Lives for the process once installed; runs without a window framework.
#include <optional>

#include "ui/framework/WindowId.h"

namespace wreckcrew {

class LevelAdvancer {
public:
    static constexpr const char* LEVEL_SCENE = "Game";

    void Install();
    void Uninstall();
    bool installed() const { return _listenerId != 0; }

    // A result window opened: press its button in the next frame.
    void OnWindowOpened(ui::WindowId id);
    // Presses the waiting button, if any.
    void Step();

private:
    int _listenerId = 0;
    int _systemId = 0;
    std::optional<ui::WindowId> _pending;
};

}  // namespace wreckcrew
