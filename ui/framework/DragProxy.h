#pragma once
// Drags its target with one finger (or the mouse), optionally held inside a frame: a border rectangle
// in the parent's units that the target may not uncover when it is larger (and may not leave when it
// is smaller). A zero border leaves the target unbounded. Every move calls back with the new position.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/gui/GObject.h"

namespace ui {

class DragProxy {
public:
    using calleeDragged = std::function<void(engine::Vector2 newPos)>;

    DragProxy(engine::gui::GObject& obj, calleeDragged onDragged);
    ~DragProxy() { Dispose(); }
    DragProxy(const DragProxy&) = delete;
    DragProxy& operator=(const DragProxy&) = delete;

    void UpdateDragBorder(engine::Rect rectBorder) { _rectLocalBorder = rectBorder; }
    bool isDragging() const { return _isDragging; }
    // Removes the handlers; safe to call twice.
    void Dispose();

private:
    void OnTouchBegin(engine::gui::EventContext& ctx);
    void OnTouchMove(engine::gui::EventContext& ctx);
    void OnTouchEnd(engine::gui::EventContext& ctx);
    bool CanDrag(const engine::gui::GObject& obj) const;
    // The finger in the parent's units, so that the target follows it at any window scale.
    static engine::Vector2 ParentPoint(const engine::gui::GObject& obj, engine::Vector2 global);
    engine::Vector2 Clamp(const engine::gui::GObject& obj, engine::Vector2 pos);

    engine::Vector2 _lastPosDown;
    engine::Vector2 _deltaPosMove;
    std::weak_ptr<engine::gui::GObject> _objTgt;
    calleeDragged _onDragged;
    engine::Rect _rectLocalBorder;
    bool _isDragging = false;
    engine::Rect _rectFixed;
    int _idBegin = 0, _idMove = 0, _idEnd = 0;
};

}  // namespace ui
