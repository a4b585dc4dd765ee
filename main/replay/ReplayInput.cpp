/*
 * Plays back a list of input events: Feed picks those of the step about to run, and Apply passes
 * each to the engine's input, focus or window entry point.
 */
#include "main/replay/ReplayInput.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/gui/Stage.h"
#include "engine/scene3d/Screen.h"

namespace wreckcrew {

// next_ only moves forward, so a step asked for again yields nothing, and the events must be
// sorted by step, as ReplayFile::Decode ensures. Events of one step keep their recorded order.
void ReplayInput::Feed(uint32_t step) {
    // Events of steps already gone (none in a well-formed file) are dropped, not fed late.
    while (next_ < events_.size() && events_[next_].step < step) ++next_;
    while (next_ < events_.size() && events_[next_].step == step) Apply(events_[next_++]);
}

void ReplayInput::Apply(const engine::InputEvent& e) {
    using K = engine::InputEventKind;
    const engine::Vector2 p{e.x, e.y};
    switch (e.kind) {
        case K::Key:
            engine::Input::SetKey(static_cast<engine::KeyCode>(e.code), e.value != 0);
            break;
        case K::MouseButton:
            engine::Input::SetMouseButton(e.code, e.value != 0);
            break;
        case K::MousePosition:
            engine::Input::SetMousePosition(p);
            break;
        case K::Touch:
            engine::Input::TouchEvent(e.value, p, static_cast<engine::TouchPhase>(e.code));
            break;
        case K::Focus:
            engine::Application::SetFocused(e.value != 0);
            break;
        case K::Resize:
            // Decode accepts only whole sizes from 1 to 8192, so the cast loses nothing.
            engine::Screen::SetSize(static_cast<int>(e.x), static_cast<int>(e.y));
            engine::gui::Stage::inst().SetWindowSize(e.x, e.y);
            break;
        default:
            break;
    }
}

}  // namespace wreckcrew
