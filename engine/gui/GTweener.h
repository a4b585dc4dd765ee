#pragma once
// One running value tween. It starts in the next frame, can drive a property of an object (and stops
// quietly when that object is disposed), and reports each step and its completion. Setters chain:
//     GTween::To(0, 1, 0.5f)->SetEase(Ease::OutQuart).SetTarget(obj, TweenPropType::Alpha);
#include <functional>
#include <memory>

#include "engine/gui/GTweenValue.h"
#include "engine/gui/TweenPropType.h"
#include "engine/tween/Easing.h"

namespace engine::gui {

class GObject;

class GTweener {
public:
    using Callback = std::function<void(GTweener&)>;

    GTweener(GTweenValue start, GTweenValue end, float duration);

    GTweener& SetDelay(float seconds);
    GTweener& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // `times` more runs after the first (-1: for ever); yoyo runs every other one backwards.
    GTweener& SetRepeat(int times, bool yoyo = false);
    GTweener& SetIgnoreEngineTimeScale(bool on);
    GTweener& SetTarget(GObject* target, TweenPropType prop = TweenPropType::None);
    GTweener& OnUpdate(Callback fn);
    GTweener& OnComplete(Callback fn);

    const GTweenValue& value() const { return value_; }
    GObject* target() const { return targetAlive() ? targetRaw_ : nullptr; }
    TweenPropType propType() const { return prop_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool ignoreEngineTimeScale() const { return realTime_; }

    // Stops it; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);

    // The manager's step; false once the tween is over.
    bool Step(float delta);

private:
    bool targetAlive() const { return targetRaw_ && !target_.expired(); }
    void Apply();
    void Finish();

    GTweenValue start_, end_, value_;
    float duration_, delay_ = 0, elapsed_ = 0, overshoot_ = kDefaultOvershoot;
    Ease ease_ = Ease::OutQuad;
    int repeat_ = 0;
    bool yoyo_ = false, realTime_ = false, completed_ = false, killed_ = false;
    std::weak_ptr<GObject> target_;
    GObject* targetRaw_ = nullptr;
    TweenPropType prop_ = TweenPropType::None;
    Callback onUpdate_, onComplete_;
};

}  // namespace engine::gui
