/*
 * Measures a scroll pane's speed while a finger drags it and keeps the pane gliding after the
 * release. Touch begin clears the speed, Track smooths it during the drag, touch end scales it and
 * sets _inertiaScroll, and Glide then moves and slows the pane until both axes are nearly still.
 * The handlers and timers capture this, so Dispose has to remove them before the object goes.
 */
#include "ui/framework/ScrollInertiaProxy.h"

#include <cmath>

#include "engine/gui/ScrollPane.h"

namespace ui {

namespace {
bool AtEnd(float percentage) {
    return percentage < 0.01f || percentage > 0.99f;
}
}  // namespace

ScrollInertiaProxy::ScrollInertiaProxy(engine::gui::GComponent& component) {
    engine::gui::ScrollPane* pane = component.scrollPane();
    if (!pane) return;
    _component = component.weak_from_this();
    pane->SetInertiaDisabled(true);
    _idBegin = component.onTouchBegin.Add([this] { OnTouchBegin(); });
    _idEnd = component.onTouchEnd.Add([this] { OnTouchEnd(); });
    auto& timers = engine::gui::Timers::inst();
    // The finger is followed in real time, the glide in game time.
    _trackTimer = timers.AddUpdate([this](float dt) { Track(dt); }, true);
    _glideTimer = timers.AddUpdate([this](float dt) { Glide(dt); });
}

void ScrollInertiaProxy::Dispose() {
    if (auto c = _component.lock()) {
        c->onTouchBegin.Remove(_idBegin);
        c->onTouchEnd.Remove(_idEnd);
    }
    _component.reset();
    auto& timers = engine::gui::Timers::inst();
    timers.Remove(_trackTimer);
    timers.Remove(_glideTimer);
    _trackTimer = _glideTimer = 0;
    _inertiaScroll = false;
}

engine::gui::ScrollPane* ScrollInertiaProxy::Pane() const {
    auto c = _component.lock();
    if (!c || c->isDisposed()) return nullptr;
    return static_cast<engine::gui::GComponent&>(*c).scrollPane();
}

void ScrollInertiaProxy::OnTouchBegin() {
    if (engine::gui::ScrollPane* pane = Pane()) _prePosition = pane->position();
    _velocity = {};
    _inertiaScroll = false;
}

void ScrollInertiaProxy::OnTouchEnd() {
    engine::gui::ScrollPane* pane = Pane();
    // Only a pane at an end on both axes gets no glide: percX 0 with percY 0.5 still starts one.
    if (!pane || (AtEnd(pane->percX()) && AtEnd(pane->percY()))) return;
    _inertiaScroll = true;
    _velocity *= _velocityRatio;
}

void ScrollInertiaProxy::Track(float unscaledDelta) {
    engine::gui::ScrollPane* pane = Pane();
    if (!pane || !pane->isDragged() || unscaledDelta <= 0) return;
    _currPosition = pane->position();
    const engine::Vector2 speed = (_currPosition - _prePosition) / unscaledDelta;
    // Each update closes a share of the gap equal to ten times its length: 0.02 s takes 20% of the
    // difference, 0.1 s or more takes all of it.
    _velocity += (speed - _velocity) * engine::Mathf::Clamp01(unscaledDelta * 10);
    _prePosition = _currPosition;
}

void ScrollInertiaProxy::Glide(float delta) {
    engine::gui::ScrollPane* pane = Pane();
    if (!_inertiaScroll || !pane) return;
    // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: at
    // 0.35, two steps of 0.5 s keep about 0.59 each, together 0.35.
    const float decay = std::pow(_decelerationRate, delta);
    auto decayed = [decay](float v) {
        v *= decay;
        // Decay alone would only approach zero, so a speed below 1 unit per second is cut to
        // nothing.
        return std::fabs(v) < 1 ? 0.0f : v;
    };
    _velocity = {decayed(_velocity.x), decayed(_velocity.y)};
    pane->SetPos(pane->position() + _velocity * delta);
    // An axis that reached an end stops there.
    if (AtEnd(pane->percX())) _velocity.x = 0;
    if (AtEnd(pane->percY())) _velocity.y = 0;
    if (std::fabs(_velocity.x) < 0.01f && std::fabs(_velocity.y) < 0.01f) _inertiaScroll = false;
}

}  // namespace ui
