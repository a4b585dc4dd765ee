#pragma once
// Moves a run on after every level as a player would: when LEVEL_FINISH or LEVEL_FAIL opens, it waits
// for the window to settle and presses its button (next level or replay) with a touch at the button's
// place on screen, again every half second until the window has gone. Lives for the process once
// installed.
#include <optional>

#include "main/bot/ButtonPresser.h"
#include "ui/framework/WindowId.h"

namespace wreckcrew {

class LevelAdvancer {
public:
    // Game seconds from a result window's opening to the first press, and between presses.
    static constexpr float kFirstPressDelay = 1.5f;
    static constexpr float kRetryInterval = 0.5f;

    void Install();
    void Uninstall();
    bool installed() const { return _listenerId != 0; }

    // A result window opened: its button is pressed once it settled.
    void OnWindowOpened(ui::WindowId id);
    // One frame: lifts the finger of the last press, presses the waiting button when due.
    void Step();

private:
    int _listenerId = 0;
    int _systemId = 0;
    std::optional<ui::WindowId> _pending;
    float _nextPress = 0;
    ButtonPresser _presser;
};

}  // namespace wreckcrew
