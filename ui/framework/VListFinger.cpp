/*
 * Scrolls a list with a swipe gesture and throws it on when the finger lifts. OnMove shifts the
 * pane directly, OnEnd may start a tween that takes over the position, and OnBegin stops that
 * tween so a new touch catches the list. The list is held weakly and reached through Pane, which
 * gives null once it is disposed.
 */
#include "ui/framework/VListFinger.h"

#include <cmath>

#include "engine/gui/GTween.h"
#include "engine/gui/ScrollPane.h"

namespace ui {

void VListFinger::InitGesture(engine::gui::GList& host) {
    // Clears any earlier binding first, so a repeated call does not leave two gestures or a
    // running throw behind.
    Dispose();
    engine::gui::ScrollPane* pane = host.scrollPane();
    if (!pane) return;
    _lstHost = host.weak_from_this();
    _enable = true;
    pane->SetSnapToItem(false);
    pane->SetBouncebackEffect(true);
    pane->SetTouchEffect(true);
    pane->SetInertiaDisabled(false);
    _gesture = std::make_unique<engine::gui::SwipeGesture>(host);
    _gesture->onBegin.Add([this] { OnBegin(); });
    _gesture->onMove.Add([this] { OnMove(); });
    _gesture->onEnd.Add([this] { OnEnd(); });
}

void VListFinger::Dispose() {
    if (_tEnd) _tEnd->Kill();
    _tEnd.reset();
    _gesture.reset();
    _lstHost.reset();
    _enable = _onInertia = false;
}

engine::gui::ScrollPane* VListFinger::Pane() const {
    auto host = _lstHost.lock();
    if (!host || host->isDisposed()) return nullptr;
    return static_cast<engine::gui::GList&>(*host).scrollPane();
}

void VListFinger::SetInertia(bool on) {
    _onInertia = on;
    if (engine::gui::ScrollPane* pane = Pane()) pane->SetTouchEffect(!on);
}

void VListFinger::OnBegin() {
    if (_tEnd) _tEnd->Kill();
    _tEnd.reset();
    SetInertia(false);
}

void VListFinger::OnMove() {
    engine::gui::ScrollPane* pane = Pane();
    if (!pane || !_enable || _onInertia) return;
    pane->SetPosY(pane->posY() - _gesture->delta.y);
}

void VListFinger::OnEnd() {
    engine::gui::ScrollPane* pane = Pane();
    if (!pane || !_enable) return;
    const float y = pane->posY(), bottom = pane->contentHeight() - pane->viewHeight();
    const engine::Vector2 v = _gesture->velocity;
    // No throw starts at or beyond either end, when the content fits the view, or when the swipe
    // is not mainly vertical.
    if (!(y > 0 && y < bottom) || std::fabs(v.y) <= std::fabs(v.x)) return;
    // Rounded half to even (the default rounding mode).
    const float s = std::nearbyint(engine::Mathf::Sign(v.y) * std::sqrt(std::fabs(v.y)));
    if (std::fabs(s) < 2) return;
    // Squaring s brings back roughly the speed: v.y of -900 gives s = -30 and d = 900 * 0.9 / 1.8
    // = 450. An upward flick therefore raises the scroll position, matching the minus sign in
    // OnMove.
    const float d = engine::Mathf::Sign(-s) * s * s * scaleValue / gValue;
    SetInertia(true);
    _tEnd = engine::gui::GTween::To(y, y + d, scaleValue);
    _tEnd->SetEase(engine::Ease::OutCubic)
        .SetTarget(_lstHost.lock().get())
        .OnUpdate([this](engine::gui::GTweener& t) {
            if (engine::gui::ScrollPane* p = Pane()) p->SetPosY(t.value().x);
        })
        .OnComplete([this](engine::gui::GTweener&) {
            _tEnd.reset();
            SetInertia(false);
        });
}

}  // namespace ui
