#pragma once
// Replaces a scroll pane's own inertia with one that keeps the finger's speed (times velocityRatio)
// and decays it by decelerationRate per second, stopping at the ends. A component without a scroll
// pane is left alone.
#include <memory>

#include "engine/core/Math.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/Timers.h"

namespace ui {

class ScrollInertiaProxy {
public:
    explicit ScrollInertiaProxy(engine::gui::GComponent& component);
    ~ScrollInertiaProxy() { Dispose(); }
    ScrollInertiaProxy(const ScrollInertiaProxy&) = delete;
    ScrollInertiaProxy& operator=(const ScrollInertiaProxy&) = delete;

    float velocityRatio() const { return _velocityRatio; }
    void setVelocityRatio(float v) { _velocityRatio = v; }
    float decelerationRate() const { return _decelerationRate; }
    void setDecelerationRate(float v) { _decelerationRate = v; }
    bool isInertiaScrolling() const { return _inertiaScroll; }
    engine::Vector2 velocity() const { return _velocity; }
    // Removes the handlers and the per-frame updates; safe to call twice.
    void Dispose();

private:
    engine::gui::ScrollPane* Pane() const;
    void OnTouchBegin();
    void OnTouchEnd();
    void Track(float unscaledDelta);
    void Glide(float delta);

    engine::Vector2 _prePosition, _currPosition, _velocity;
    bool _inertiaScroll = false;
    float _velocityRatio = 1.1f;
    float _decelerationRate = 0.35f;
    std::weak_ptr<engine::gui::GObject> _component;
    int _idBegin = 0, _idEnd = 0;
    engine::gui::TimerId _trackTimer = 0, _glideTimer = 0;
};

}  // namespace ui
