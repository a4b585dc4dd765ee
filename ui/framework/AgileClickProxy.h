#pragma once
// A click that tolerates a little finger movement: a touch that ends within IVT_CLICK seconds of its
// start, having moved less than MAX_RANGE pixels on each axis, calls back with the end point in the
// target's local units. Works for mouse and touch alike (the stage delivers both as touches).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/gui/GObject.h"

namespace ui {

class AgileClickProxy {
public:
    using calleeClick = std::function<void(engine::Vector2 localPos)>;

    static constexpr float IVT_CLICK = 0.3f;
    static constexpr float MAX_RANGE = 20.0f;

    AgileClickProxy(engine::gui::GObject& obj, calleeClick onClick);
    ~AgileClickProxy() { Dispose(); }
    AgileClickProxy(const AgileClickProxy&) = delete;
    AgileClickProxy& operator=(const AgileClickProxy&) = delete;

    // Removes the handlers; safe to call twice.
    void Dispose();

private:
    void OnTouchBegin(engine::gui::EventContext& ctx);
    void OnTouchEnd(engine::gui::EventContext& ctx);

    float _lastSecDown = 0;
    engine::Vector2 _lastPosDown;
    std::weak_ptr<engine::gui::GObject> _objTgt;
    calleeClick _onClick;
    int _idBegin = 0, _idEnd = 0;
    int _touchId = -1;  // the touch being timed; -1 when none
};

}  // namespace ui
