#pragma once
// Follows one finger across an object: where it is, how far it moved since the last move and how
// fast it goes (root units, per second on real time), with begin, move and end notifications.
#include <memory>

#include "engine/core/Math.h"
#include "engine/gui/EventListener.h"

namespace engine::gui {

class GObject;

class SwipeGesture {
public:
    explicit SwipeGesture(GObject& host);
    ~SwipeGesture();
    SwipeGesture(const SwipeGesture&) = delete;
    SwipeGesture& operator=(const SwipeGesture&) = delete;

    bool enabled = true;
    Vector2 position;  // the finger, in root units
    Vector2 delta;     // of the last move
    Vector2 velocity;  // at the last move; zero when the finger rested before lifting
    EventListener onBegin, onMove, onEnd;

private:
    void Begin(EventContext& ctx);
    void Move(EventContext& ctx);
    void End(EventContext& ctx);

    std::weak_ptr<GObject> host_;
    int beginId_ = 0, moveId_ = 0, endId_ = 0;
    int touchId_ = -1;
    Vector2 sampledAt_;
    float lastMoveTime_ = 0;
};

}  // namespace engine::gui
