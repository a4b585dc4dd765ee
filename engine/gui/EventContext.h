#pragma once
// What a listener is told: who it listens on, where the event began, the touch, and event data.
#include <any>

#include "engine/core/Math.h"

namespace engine::gui {

class GObject;

struct InputEvent {
    Vector2 position;  // window pixels, origin top left
    int touchId = -1;
};

class EventContext {
public:
    GObject* sender = nullptr;     // the object whose listener runs
    GObject* initiator = nullptr;  // the object the event started at (the touched one)
    InputEvent inputEvent;
    std::any data;

    // No object further up the chain hears this event.
    void StopPropagation() { stopped_ = true; }
    // The sender keeps hearing this touch's moves and its end, wherever the finger goes.
    void CaptureTouch() { captureRequested_ = true; }

private:
    friend class Stage;
    bool stopped_ = false, captureRequested_ = false;
};

}  // namespace engine::gui
