/*
 * Lets a touch drag an object within its parent, optionally held to a border. The constructor
 * hooks three touch events: begin stores the point and captures the touch, each move shifts the
 * object by the distance since the last one and reports the result, and end stops the drag. The
 * target is held weakly, so the handlers do nothing once it is gone.
 */
#include "ui/framework/DragProxy.h"

#include <algorithm>

#include "engine/gui/GComponent.h"
#include "engine/gui/Stage.h"

namespace ui {

using engine::Vector2;
using engine::gui::EventContext;
using engine::gui::GObject;

DragProxy::DragProxy(GObject& obj, calleeDragged onDragged)
    : _objTgt(obj.weak_from_this()), _onDragged(std::move(onDragged)) {
    // The handlers capture this, so they must be removed before the proxy goes away.
    _idBegin = obj.onTouchBegin.Add([this](EventContext& c) { OnTouchBegin(c); });
    _idMove = obj.onTouchMove.Add([this](EventContext& c) { OnTouchMove(c); });
    _idEnd = obj.onTouchEnd.Add([this](EventContext& c) { OnTouchEnd(c); });
}

void DragProxy::Dispose() {
    if (auto obj = _objTgt.lock()) {
        obj->onTouchBegin.Remove(_idBegin);
        obj->onTouchMove.Remove(_idMove);
        obj->onTouchEnd.Remove(_idEnd);
    }
    _objTgt.reset();
    _onDragged = nullptr;
    _isDragging = false;
}

bool DragProxy::CanDrag(const GObject& obj) const {
    return engine::gui::Stage::inst().touchCount() <= 1 && obj.touchable();
}

Vector2 DragProxy::ParentPoint(const GObject& obj, Vector2 global) {
    // Positions are in the parent's space: under a parent scaled by 2, a global move of 10 is 5
    // here.
    return obj.parent() ? obj.parent()->ContentGlobalTransform().Inverse().Apply(global) : global;
}

void DragProxy::OnTouchBegin(EventContext& ctx) {
    auto obj = _objTgt.lock();
    if (!obj || !CanDrag(*obj)) return;
    _lastPosDown = ParentPoint(*obj, ctx.inputEvent.position);
    _isDragging = true;
    ctx.CaptureTouch();
}

void DragProxy::OnTouchMove(EventContext& ctx) {
    auto obj = _objTgt.lock();
    if (!obj || !_isDragging || !CanDrag(*obj)) return;
    const Vector2 pos = ParentPoint(*obj, ctx.inputEvent.position);
    const Vector2 delta = pos - _lastPosDown;
    _lastPosDown = pos;
    if (delta.sqrMagnitude() < 1e-10f) return;
    _deltaPosMove = delta;
    const Vector2 moved = Clamp(*obj, obj->xy() + delta);
    obj->SetXY(moved);
    if (_onDragged) _onDragged(moved);
}

Vector2 DragProxy::Clamp(const GObject& obj, Vector2 pos) {
    if (_rectLocalBorder == engine::Rect()) return pos;
    // Where the drawn top left sits relative to (x, y): scale turns about the pivot, and with the pivot
    // as anchor (x, y) is the pivot itself.
    const Vector2 pivotSize = Vector2::Scale(obj.pivot(), obj.size());
    // With pivot 0.5, size 100 and scale 2 the left edge is drawn 50 before x, so the limits move
    // by 50, or by 100 when the pivot is the anchor.
    Vector2 shift = Vector2::Scale(pivotSize, obj.scale() - Vector2::one());
    if (obj.pivotAsAnchor()) shift += pivotSize;
    _rectFixed = {_rectLocalBorder.x + shift.x, _rectLocalBorder.y + shift.y, _rectLocalBorder.width,
                  _rectLocalBorder.height};
    // A larger target keeps covering the frame; a smaller one stays inside it.
    auto limit = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    // In a frame from 0 to 200, a width of 50 allows x from 0 to 150, and a width of 300 allows
    // -100 to 0.
    return {limit(pos.x, _rectFixed.x + _rectFixed.width - obj.actualWidth(), _rectFixed.x),
            limit(pos.y, _rectFixed.y + _rectFixed.height - obj.actualHeight(), _rectFixed.y)};
}

void DragProxy::OnTouchEnd(EventContext&) {
    _isDragging = false;
}

}  // namespace ui
