#pragma once
// Flick scrolling for a vertical list: the list follows the finger, and a flick throws it on by a
// distance that grows with the square root of the flick's speed (a fall under gValue), easing out
// over scaleValue seconds. Touch scrolling of the pane is off while such a throw runs.
#include <memory>

#include "engine/gui/GList.h"
#include "engine/gui/GTweener.h"
#include "engine/gui/SwipeGesture.h"

namespace ui {

class VListFinger {
public:
    static constexpr float PickInsti = 4.0f;
    static constexpr float PickInstiRatio = 0.46631f;
    static constexpr float gValue = 1.8f;
    static constexpr float scaleValue = 0.9f;

    VListFinger() = default;
    ~VListFinger() { Dispose(); }
    VListFinger(const VListFinger&) = delete;
    VListFinger& operator=(const VListFinger&) = delete;

    // A list without a scroll pane is left alone.
    void InitGesture(engine::gui::GList& host);
    void SetEnable(bool on) { _enable = on; }
    bool isInertia() const { return _onInertia; }
    // Stops the throw and lets go of the list; safe to call twice.
    void Dispose();

private:
    engine::gui::ScrollPane* Pane() const;
    void OnBegin();
    void OnMove();
    void OnEnd();
    void SetInertia(bool on);

    std::unique_ptr<engine::gui::SwipeGesture> _gesture;
    std::weak_ptr<engine::gui::GObject> _lstHost;
    std::shared_ptr<engine::gui::GTweener> _tEnd;
    bool _enable = false;
    bool _onInertia = false;
};

}  // namespace ui
