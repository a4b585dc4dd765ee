/*
 * Turns a button press into two touch events, with _down marking the time between them: Press
 * sends Began, the next Step sends Ended.
 */
#include "main/bot/ButtonPresser.h"

#include "engine/core/Input.h"
#include "engine/gui/GObject.h"
#include "engine/gui/Stage.h"

namespace wreckcrew {

engine::Vector2 ButtonPresser::ScreenCentre(const engine::gui::GObject& button) {
    return button.LocalToGlobal(button.size() * 0.5f);
}

bool ButtonPresser::Press(const engine::gui::GObject& button) {
    if (_down || !button.onStage() || !button.visible()) return false;
    const engine::Vector2 p = ScreenCentre(button);
    // The input's pixels have their origin at the bottom left.
    const engine::Vector2 input{p.x, engine::gui::Stage::inst().windowSize().y - p.y};
    engine::Input::TouchEvent(FINGER, input, engine::TouchPhase::Began);
    // Kept so that the lift lands on the same point even if the button moves: in a window 720
    // high, y 100 becomes 620.
    _down = input;
    return true;
}

void ButtonPresser::Step() {
    if (!_down) return;
    engine::Input::TouchEvent(FINGER, *_down, engine::TouchPhase::Ended);
    _down.reset();
}

}  // namespace wreckcrew
