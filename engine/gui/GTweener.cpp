/*
 * Moves a value from start to end over time and can write it into an object's property. Step adds
 * the frame's time, works out which run the tween is in and how far along, stores the eased value,
 * then calls Apply and the update callback; past the last run it hands over to Finish. Once
 * killed_ or completed_ is set, Step and Kill return at once.
 */
#include "engine/gui/GTweener.h"

#include <cmath>

#include "engine/gui/GObject.h"

namespace engine::gui {

GTweener::GTweener(GTweenValue start, GTweenValue end, float duration)
    : start_(start), end_(end), value_(start), duration_(duration < 0 ? 0 : duration) {}

GTweener& GTweener::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}
GTweener& GTweener::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}
GTweener& GTweener::SetRepeat(int times, bool yoyo) {
    repeat_ = times;
    yoyo_ = yoyo;
    return *this;
}
GTweener& GTweener::SetIgnoreEngineTimeScale(bool on) {
    realTime_ = on;
    return *this;
}
GTweener& GTweener::SetTarget(GObject* target, TweenPropType prop) {
    // The raw pointer stays set after the object is gone, which lets Step tell a lost target (the
    // tween is killed) from none at all. The object must already be owned by a shared_ptr, or
    // target_ counts as expired from the start.
    targetRaw_ = target;
    target_ = target ? target->weak_from_this() : std::weak_ptr<GObject>();
    prop_ = prop;
    return *this;
}
GTweener& GTweener::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
GTweener& GTweener::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

void GTweener::Apply() {
    if (!targetAlive() || prop_ == TweenPropType::None) return;
    GObject& o = *targetRaw_;
    const GTweenValue& v = value_;
    switch (prop_) {
        case TweenPropType::X:
            o.SetX(v.x);
            break;
        case TweenPropType::Y:
            o.SetY(v.x);
            break;
        case TweenPropType::Position:
            o.SetXY(v.x, v.y);
            break;
        case TweenPropType::Width:
            o.SetWidth(v.x);
            break;
        case TweenPropType::Height:
            o.SetHeight(v.x);
            break;
        case TweenPropType::Size:
            o.SetSize(v.x, v.y);
            break;
        case TweenPropType::ScaleX:
            o.SetScale(v.x, o.scaleY());
            break;
        case TweenPropType::ScaleY:
            o.SetScale(o.scaleX(), v.x);
            break;
        case TweenPropType::Scale:
            o.SetScale(v.x, v.y);
            break;
        case TweenPropType::Rotation:
            o.SetRotation(v.x);
            break;
        case TweenPropType::Alpha:
            o.SetAlpha(v.x);
            break;
        case TweenPropType::None:
            break;
    }
}

void GTweener::Finish() {
    // Set before the callbacks run, so that one calling Kill returns at once and cannot finish the
    // tween twice.
    completed_ = true;
    // An odd number of yoyo repeats ends on a backward run: one repeat goes start, end, start.
    value_ = (yoyo_ && repeat_ > 0 && repeat_ % 2 == 1) ? start_ : end_;
    Apply();
    if (onUpdate_) onUpdate_(*this);
    if (onComplete_) onComplete_(*this);
}

void GTweener::Kill(bool complete) {
    if (killed_ || completed_) return;
    if (complete) Finish();
    killed_ = true;
}

bool GTweener::Step(float delta) {
    if (killed_ || completed_) return false;
    if (targetRaw_ && !targetAlive()) {
        killed_ = true;
        return false;
    }
    elapsed_ += delta;
    const float t = elapsed_ - delay_;
    if (t < 0) return true;
    if (duration_ <= 0) {
        Finish();
        return false;
    }
    // With duration 0.5, one yoyo repeat and t = 0.8, cycle is 1 and p is 0.3 / 0.5 = 0.6, turned
    // round to 0.4. At t = 1 cycle reaches 2 and the tween finishes. A negative repeat_ skips this
    // end test.
    const float cycle = std::floor(t / duration_);
    if (repeat_ >= 0 && cycle > static_cast<float>(repeat_)) {
        Finish();
        return false;
    }
    float p = (t - cycle * duration_) / duration_;
    if (yoyo_ && static_cast<long>(cycle) % 2 == 1) p = 1 - p;
    value_ = GTweenValue::Lerp(start_, end_, Easing::Evaluate(ease_, p, overshoot_));
    Apply();
    if (onUpdate_) onUpdate_(*this);
    // The update callback may have killed the tween.
    return !killed_;
}

}  // namespace engine::gui
