#pragma once
// Presses UI buttons the way a finger does: a touch goes down at the button's centre on screen in one
// frame and lifts there in the next, through the same input the window feeds. What the press reaches
// is decided by the stage's hit test, so a covered, hidden, greyed or moving-away button is missed as
// it would be by a person.
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace engine::gui {
class GObject;
}

namespace wreckcrew {

class ButtonPresser {
public:
    static constexpr int FINGER = 0;

    // Starts a press at the button's centre; false while a press is under way, or when the button is
    // not on the stage or not visible.
    bool Press(const engine::gui::GObject& button);
    // Call once at the start of every frame, before any Press of that frame: lifts the finger put down
    // in the frame before.
    void Step();
    bool busy() const { return _down.has_value(); }
    void Cancel() { _down.reset(); }

    // The button's centre in window pixels (origin top left).
    static engine::Vector2 ScreenCentre(const engine::gui::GObject& button);

private:
    std::optional<engine::Vector2> _down;  // where the finger is, in input pixels
};

}  // namespace wreckcrew
