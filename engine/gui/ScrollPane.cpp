/*
 * Scrolls a component's content by touch, by call and by timed glide. Positions run from 0 to
 * overlap(), the part of the content that does not fit the view, and Move is where a new position
 * is stored and onScroll raised. HandleTouch tracks one finger from press to release, then hands
 * the rest of the motion to Glide. Update runs on a timer, advances that glide, and otherwise
 * pulls a resting pane back into range.
 */
#include "engine/gui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/GComponent.h"
#include "engine/gui/Stage.h"
#include "engine/tween/Easing.h"

namespace engine::gui {
namespace {

constexpr float kGlideSeconds = 0.3f;      // animated scrolls and bounce-backs
constexpr float kInertiaSeconds = 0.35f;   // how far a flick carries: its speed for this long
constexpr float kStaleMoveSeconds = 0.1f;  // a finger resting longer than this before lifting flicks nothing

}  // namespace

ScrollPane::ScrollPane(GComponent& owner, const ScrollSettings& s)
    : owner_(owner),
      type_(s.type),
      bounceBack_(s.bounceBack),
      touchEffect_(s.touchEffect),
      inertia_(s.inertia),
      snap_(s.snapToItem) {
    timer_ = Timers::inst().AddUpdate([this](float dt) { Update(dt); }, true);
}

ScrollPane::~ScrollPane() {
    // The timer's callback holds this pane's address, so it must not outlive the pane.
    Timers::inst().Remove(timer_);
}

void ScrollPane::EnsureContent() const {
    if (!contentDirty_) return;
    // Cleared before measuring, so a mark set during ChildrenBounds is kept for the next call.
    contentDirty_ = false;
    const Rect b = owner_.ChildrenBounds();
    // Measured from the origin to the far edges: children spanning -20 to 300 give a width of 300.
    content_ = {std::max(0.0f, b.xMax()), std::max(0.0f, b.yMax())};
}

float ScrollPane::viewWidth() const {
    return owner_.width();
}
float ScrollPane::viewHeight() const {
    return owner_.height();
}
float ScrollPane::contentWidth() const {
    EnsureContent();
    return content_.x;
}
float ScrollPane::contentHeight() const {
    EnsureContent();
    return content_.y;
}

// The furthest scroll position: content 500 wide in a view of 300 gives 200, and content that fits
// gives 0.
Vector2 ScrollPane::overlap() const {
    EnsureContent();
    const Vector2 o{std::max(0.0f, content_.x - viewWidth()), std::max(0.0f, content_.y - viewHeight())};
    return Axes(o);
}

Vector2 ScrollPane::Axes(Vector2 v) const {
    if (type_ == ScrollType::Vertical) v.x = 0;
    if (type_ == ScrollType::Horizontal) v.y = 0;
    return v;
}

Vector2 ScrollPane::Clamp(Vector2 p) const {
    const Vector2 o = overlap();
    return {std::clamp(p.x, 0.0f, o.x), std::clamp(p.y, 0.0f, o.y)};
}

// The axes are matched separately, so x and y may come from different children. With edges at 0,
// 100 and 200, a target of 130 goes to 100. On a tie the earlier child wins, and with no visible
// child p is only clamped.
Vector2 ScrollPane::Snap(Vector2 p) const {
    // The child edge nearest to the target on each scrolled axis.
    Vector2 best = p, dist{Mathf::Infinity, Mathf::Infinity};
    for (const auto& c : owner_.children()) {
        if (!c->visible()) continue;
        const Rect b(c->x(), c->y(), c->width(), c->height());
        if (std::fabs(b.x - p.x) < dist.x) dist.x = std::fabs(b.x - p.x), best.x = b.x;
        if (std::fabs(b.y - p.y) < dist.y) dist.y = std::fabs(b.y - p.y), best.y = b.y;
    }
    return Clamp(Axes(best));
}

float ScrollPane::percX() const {
    const float o = overlap().x;
    // A drag may hold pos_ past an end, hence the clamp.
    return o > 0 ? std::clamp(pos_.x / o, 0.0f, 1.0f) : 0;
}
float ScrollPane::percY() const {
    const float o = overlap().y;
    return o > 0 ? std::clamp(pos_.y / o, 0.0f, 1.0f) : 0;
}

void ScrollPane::Notify(EventListener& listener) {
    EventContext ctx;
    ctx.sender = ctx.initiator = &owner_;
    listener.Call(ctx);
}

// Does not clamp, because a drag with bounceBack_ needs positions outside the range; other callers
// clamp first where they must.
void ScrollPane::Move(Vector2 p) {
    p = Axes(p);
    if (p == pos_) return;
    pos_ = p;
    Notify(onScroll);
}

void ScrollPane::SetPos(Vector2 p, bool ani) {
    const Vector2 target = Clamp(Axes(p));
    if (ani) {
        Glide(target, kGlideSeconds);
        return;
    }
    // A direct jump drops a running glide without raising onScrollEnd.
    gliding_ = false;
    Move(target);
}

// Scrolls by the least amount that shows the child: in a view 100 high at position 0, a child from
// 120 to 150 gives 50. A child already in view leaves the position as it is.
void ScrollPane::ScrollToView(const GObject& child, bool ani) {
    Vector2 p = pos_;
    const Rect r(child.x(), child.y(), child.actualWidth(), child.actualHeight());
    if (r.y < p.y)
        p.y = r.y;
    else if (r.yMax() > p.y + viewHeight())
        p.y = r.yMax() - viewHeight();
    if (r.x < p.x)
        p.x = r.x;
    else if (r.xMax() > p.x + viewWidth())
        p.x = r.xMax() - viewWidth();
    SetPos(p, ani);
}

void ScrollPane::Glide(Vector2 to, float duration) {
    // With no way to go the end is reported at once, so an animated call still gets its
    // onScrollEnd.
    if (to == pos_) {
        gliding_ = false;
        Notify(onScrollEnd);
        return;
    }
    gliding_ = true;
    glideFrom_ = pos_;
    glideTo_ = to;
    glideTime_ = 0;
    glideDuration_ = duration;
}

void ScrollPane::CancelDragging() {
    pressed_ = dragging_ = false;
    touchId_ = -1;
}

void ScrollPane::HandleTouch(TouchEventType type, EventContext& ctx) {
    Stage& stage = Stage::inst();
    const Vector2 local = owner_.GlobalToLocal(ctx.inputEvent.position);
    switch (type) {
        case TouchEventType::Begin:
            // A second finger is ignored while the first is down.
            if (!touchEffect_ || pressed_) return;
            pressed_ = true;
            dragging_ = false;
            gliding_ = false;
            touchId_ = ctx.inputEvent.touchId;
            beginTouch_ = local;
            beginPos_ = lastPos_ = pos_;
            velocity_ = {};
            lastMoveTime_ = stage.unscaledTime();
            ctx.CaptureTouch();
            break;
        case TouchEventType::Move: {
            if (!pressed_ || ctx.inputEvent.touchId != touchId_ || !touchEffect_) return;
            const Vector2 delta = Axes(local - beginTouch_);
            if (!dragging_) {
                // The root of the determinant is the scale from local units to pixels: at scale 2
                // on both axes it is 2, so a sensitivity of 10 becomes 5 local units.
                const float pixels = std::sqrt(std::fabs(owner_.GlobalTransform().Determinant()));
                const float threshold = UIConfig::inst().touchDragSensitivity / (pixels > 0 ? pixels : 1);
                if (std::fabs(delta.x) < threshold && std::fabs(delta.y) < threshold) return;
                dragging_ = true;
                // The drag counts from here, not from the press, so the content does not jump by
                // the threshold.
                beginTouch_ = local;
                beginPos_ = pos_;
                stage.CancelClick(touchId_);
                return;
            }
            Vector2 target = beginPos_ - delta;
            const Vector2 o = overlap();
            auto bound = [this](float v, float hi) {
                if (v >= 0 && v <= hi) return v;
                if (!bounceBack_) return std::clamp(v, 0.0f, hi);
                // Pulled past an end: the content follows at half the finger's speed.
                return v < 0 ? v * 0.5f : hi + (v - hi) * 0.5f;
            };
            target = {bound(target.x, o.x), bound(target.y, o.y)};
            Move(target);
            const float now = stage.unscaledTime(), dt = now - lastMoveTime_;
            // With no time passed lastPos_ stays, so this movement counts in the next sample. The
            // weight k grows with dt: 0.02 s blends in a fifth of the new speed, 0.1 s or more
            // replaces the old one.
            if (dt > 0) {
                const Vector2 v = (pos_ - lastPos_) / dt;
                const float k = Mathf::Clamp01(dt * 10);
                velocity_ = velocity_ + (v - velocity_) * k;
                lastPos_ = pos_;
                lastMoveTime_ = now;
            }
            break;
        }
        case TouchEventType::End: {
            if (!pressed_ || ctx.inputEvent.touchId != touchId_) return;
            const bool wasDragging = dragging_;
            // Clears the press before Glide, whose listeners then find the pane free. The glide
            // starts in this same call, so Update does not jump a pulled-out position back first.
            CancelDragging();
            if (!wasDragging) return;
            if (stage.unscaledTime() - lastMoveTime_ > kStaleMoveSeconds) velocity_ = {};
            Vector2 target = inertia_ ? pos_ + velocity_ * kInertiaSeconds : pos_;
            target = Clamp(target);
            if (snap_) target = Snap(target);
            const float distance = (target - pos_).magnitude();
            // With inertia, 400 units take 0.5 s; short ways take at least 0.3 s and long ones at
            // most 1 s.
            Glide(target, inertia_ ? std::clamp(distance / 800.0f, kGlideSeconds, 1.0f) : kGlideSeconds);
            break;
        }
        case TouchEventType::Click:
            break;
    }
}

void ScrollPane::Update(float delta) {
    if (!pressed_ && !gliding_) {
        // The content shrank (or the view grew) under a resting pane.
        const Vector2 c = Clamp(pos_);
        if (!(c == pos_)) Move(c);
    }
    if (!gliding_) return;
    glideTime_ += delta;
    const float t = glideDuration_ > 0 ? Mathf::Clamp01(glideTime_ / glideDuration_) : 1;
    Move(Vector2::LerpUnclamped(glideFrom_, glideTo_, Easing::Evaluate(Ease::OutCubic, t)));
    if (t >= 1) {
        // Cleared before the notice, so a glide started by an onScrollEnd listener keeps running.
        gliding_ = false;
        Notify(onScrollEnd);
    }
}

}  // namespace engine::gui
