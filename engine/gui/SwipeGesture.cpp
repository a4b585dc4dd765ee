/*
 * Tracks a single finger through the host's touch events, with touchId_ at -1 while idle; other
 * fingers are ignored meanwhile. Begin captures the touch, Move updates the position and a
 * smoothed velocity, and End frees the id and reports.
 */
#include "engine/gui/SwipeGesture.h"

#include "engine/gui/GObject.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/Stage.h"

namespace engine::gui {
namespace {

constexpr float kStaleMoveSeconds = 0.1f;

}  // namespace

// The host must already be held by a shared_ptr: the destructor needs host_ to remove these
// listeners, which point at this object.
SwipeGesture::SwipeGesture(GObject& host) : host_(host.weak_from_this()) {
    beginId_ = host.onTouchBegin.Add([this](EventContext& c) { Begin(c); });
    moveId_ = host.onTouchMove.Add([this](EventContext& c) { Move(c); });
    endId_ = host.onTouchEnd.Add([this](EventContext& c) { End(c); });
}

SwipeGesture::~SwipeGesture() {
    if (auto h = host_.lock()) {
        h->onTouchBegin.Remove(beginId_);
        h->onTouchMove.Remove(moveId_);
        h->onTouchEnd.Remove(endId_);
    }
}

void SwipeGesture::Begin(EventContext& ctx) {
    if (!enabled || touchId_ >= 0) return;
    touchId_ = ctx.inputEvent.touchId;
    position = GRoot::inst().GlobalToLocal(ctx.inputEvent.position);
    delta = velocity = {};
    sampledAt_ = position;
    lastMoveTime_ = Stage::inst().unscaledTime();
    // The stage sends moves only to capturers.
    ctx.CaptureTouch();
    EventContext c = ctx;
    onBegin.Call(c);
}

void SwipeGesture::Move(EventContext& ctx) {
    if (ctx.inputEvent.touchId != touchId_) return;
    const Vector2 p = GRoot::inst().GlobalToLocal(ctx.inputEvent.position);
    delta = p - position;
    position = p;
    const float now = Stage::inst().unscaledTime(), dt = now - lastMoveTime_;
    // Moves within one frame add up into the next speed sample.
    if (dt > 0) {
        // At 1/60 s k is 1/6: a steady 600 units/s lifts the speed from 0 to 100, then to about
        // 183. From 0.1 s on, the new sample replaces the old speed.
        const float k = Mathf::Clamp01(dt * 10);
        velocity = velocity + ((p - sampledAt_) / dt - velocity) * k;
        sampledAt_ = p;
        lastMoveTime_ = now;
    }
    if (!enabled) return;
    EventContext c = ctx;
    onMove.Call(c);
}

void SwipeGesture::End(EventContext& ctx) {
    if (ctx.inputEvent.touchId != touchId_) return;
    touchId_ = -1;
    // A resting finger causes no moves, so the last speed would otherwise survive the pause.
    if (Stage::inst().unscaledTime() - lastMoveTime_ > kStaleMoveSeconds) velocity = {};
    if (!enabled) return;
    EventContext c = ctx;
    onEnd.Call(c);
}

}  // namespace engine::gui
