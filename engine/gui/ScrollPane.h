#pragma once
// Scrolls a component's children inside its rectangle: dragging by touch (which cancels the click of
// that touch), inertia after a flick, bounce back at the ends, snapping to children, and scrolling by
// code, at once or animated. Positions are in the component's units; 0 is the top (left), the far end
// is the content size minus the view size.
#include "engine/core/Math.h"
#include "engine/gui/EventListener.h"
#include "engine/gui/Timers.h"
#include "engine/gui/TouchEventType.h"
#include "engine/gui/UIConfig.h"

namespace engine::gui {

class GComponent;
class GObject;

enum class ScrollType { Horizontal, Vertical, Both };

struct ScrollSettings {
    ScrollType type = ScrollType::Vertical;
    bool bounceBack = UIConfig::inst().defaultScrollBounceEffect;
    bool touchEffect = UIConfig::inst().defaultScrollTouchEffect;
    bool inertia = true;
    bool snapToItem = false;
};

class ScrollPane {
public:
    ScrollPane(GComponent& owner, const ScrollSettings& settings);
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    Vector2 position() const { return pos_; }
    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    // Clamped to the scrollable range; `ani` glides there.
    void SetPosY(float v, bool ani = false) { SetPos({pos_.x, v}, ani); }
    void SetPos(Vector2 p, bool ani = false);
    // 0 at the start, 1 at the far end (0 when nothing scrolls).
    float percX() const;
    float percY() const;
    // Scrolls the least that brings a child fully into view.
    void ScrollToView(const GObject& child, bool ani = false);

    float viewWidth() const;
    float viewHeight() const;
    float contentWidth() const;
    float contentHeight() const;
    // How far it can scroll on each axis.
    Vector2 overlap() const;

    bool bouncebackEffect() const { return bounceBack_; }
    void SetBouncebackEffect(bool on) { bounceBack_ = on; }
    bool touchEffect() const { return touchEffect_; }
    void SetTouchEffect(bool on) { touchEffect_ = on; }
    bool inertiaDisabled() const { return !inertia_; }
    void SetInertiaDisabled(bool off) { inertia_ = !off; }
    bool snapToItem() const { return snap_; }
    void SetSnapToItem(bool on) { snap_ = on; }
    // A finger is dragging the content.
    bool isDragged() const { return dragging_; }
    void CancelDragging();

    EventListener onScroll, onScrollEnd;

    // The owner's side.
    void HandleTouch(TouchEventType type, EventContext& context);
    void SetContentDirty() { contentDirty_ = true; }

private:
    void EnsureContent() const;
    Vector2 Clamp(Vector2 p) const;
    Vector2 Snap(Vector2 p) const;
    Vector2 Axes(Vector2 v) const;
    void Move(Vector2 p);
    void Glide(Vector2 to, float duration);
    void Update(float delta);
    void Notify(EventListener& listener);

    GComponent& owner_;
    ScrollType type_;
    bool bounceBack_, touchEffect_, inertia_, snap_;
    Vector2 pos_;
    mutable Vector2 content_;
    mutable bool contentDirty_ = true;
    // Touch state.
    bool pressed_ = false, dragging_ = false;
    int touchId_ = -1;
    Vector2 beginTouch_, beginPos_, lastPos_, velocity_;
    float lastMoveTime_ = 0;
    // Glide state.
    bool gliding_ = false;
    Vector2 glideFrom_, glideTo_;
    float glideTime_ = 0, glideDuration_ = 0;
    TimerId timer_ = 0;
};

}  // namespace engine::gui
