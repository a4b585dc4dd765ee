/*
 * Times a touch from start to end and reports it as a click when it was short and nearly still.
 * The begin handler stores the touch id, position and unscaled time, and the end handler compares
 * its own event with them. Both handlers capture this object, so Dispose takes them off the target
 * before the proxy goes.
 */
#include "ui/framework/AgileClickProxy.h"

#include <cmath>

#include "engine/gui/Stage.h"

namespace ui {

AgileClickProxy::AgileClickProxy(engine::gui::GObject& obj, calleeClick onClick)
    : _objTgt(obj.weak_from_this()), _onClick(std::move(onClick)) {
    _idBegin = obj.onTouchBegin.Add([this](engine::gui::EventContext& c) { OnTouchBegin(c); });
    _idEnd = obj.onTouchEnd.Add([this](engine::gui::EventContext& c) { OnTouchEnd(c); });
}

void AgileClickProxy::Dispose() {
    if (auto obj = _objTgt.lock()) {
        obj->onTouchBegin.Remove(_idBegin);
        obj->onTouchEnd.Remove(_idEnd);
    }
    _objTgt.reset();
    _onClick = nullptr;
}

void AgileClickProxy::OnTouchBegin(engine::gui::EventContext& ctx) {
    _touchId = ctx.inputEvent.touchId;
    _lastPosDown = ctx.inputEvent.position;
    _lastSecDown = engine::gui::Stage::inst().unscaledTime();
    // The end must reach us even when the finger lifts just outside the target.
    ctx.CaptureTouch();
}

void AgileClickProxy::OnTouchEnd(engine::gui::EventContext& ctx) {
    // A later touch overwrites the stored id, so the end of an earlier one is ignored.
    if (ctx.inputEvent.touchId != _touchId) return;
    _touchId = -1;
    const float held = engine::gui::Stage::inst().unscaledTime() - _lastSecDown;
    const engine::Vector2 moved = ctx.inputEvent.position - _lastPosDown;
    // The time limit is inclusive, the distance limit is not: exactly 20 pixels on one axis is no
    // click.
    if (held > IVT_CLICK || std::fabs(moved.x) >= MAX_RANGE || std::fabs(moved.y) >= MAX_RANGE) return;
    auto obj = _objTgt.lock();
    if (!obj || !_onClick) return;
    _onClick(obj->GlobalToLocal(ctx.inputEvent.position));
}

}  // namespace ui
