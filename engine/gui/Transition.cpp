/*
 * Plays a timeline of timed items on a component and its children: set values, tweens and hooks.
 * Play resets the run and registers a per-frame timer; its Update moves elapsed_ and calls
 * Advance, which applies whatever is due through Apply. playing_ is tested again after each step
 * that may call a hook, since a hook can stop the transition.
 */
#include "engine/gui/Transition.h"

#include <algorithm>

#include "engine/gui/GComponent.h"

namespace engine::gui {

Transition::Transition(GComponent& owner, std::string name, std::vector<TransitionItem> items)
    : owner_(owner), name_(std::move(name)), items_(std::move(items)) {
    // The sort is stable, so items at the same time keep their given order. The length is the
    // latest end: a tween at 0.5 lasting 1 and a plain value at 2 give 2.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const TransitionItem& a, const TransitionItem& b) { return a.time < b.time; });
    for (const TransitionItem& i : items_) total_ = std::max(total_, i.time + (i.tween ? i.duration : 0));
    done_.assign(items_.size(), false);
}

Transition::~Transition() {
    StopTimer();
}

void Transition::StopTimer() {
    // When called from within the timer's own callback, Timers only marks it, so the running
    // lambda stays alive until it returns.
    if (timer_) Timers::inst().Remove(timer_);
    timer_ = 0;
}

void Transition::SetHook(const std::string& label, std::function<void()> callback) {
    hooks_[label] = std::move(callback);
}

void Transition::SetAutoPlay(bool on, int times, float delay) {
    autoPlay_ = on;
    autoPlayTimes_ = times;
    autoPlayDelay_ = delay;
}

// Without autoplay, stage changes neither start nor stop a run. Leaving the stage keeps the values
// reached and drops the completion callback uncalled.
void Transition::OwnerStageChanged(bool onStage) {
    if (!autoPlay_) return;
    if (onStage)
        Play({}, autoPlayTimes_, autoPlayDelay_);
    else
        Stop(false, false);
}

GObject* Transition::Target(const TransitionItem& item) const {
    if (item.target.empty()) return &owner_;
    return owner_.GetChild(item.target).get();
}

void Transition::Apply(const TransitionItem& item, const GTweenValue& v) {
    if (item.type == TransitionActionType::Hook) {
        auto it = hooks_.find(item.label);
        if (it != hooks_.end() && it->second) {
            // Called through a copy, so that a hook may replace itself with SetHook while it runs.
            auto fn = it->second;
            fn();
        }
        return;
    }
    GObject* t = Target(item);
    if (!t) return;
    switch (item.type) {
        case TransitionActionType::XY:
            t->SetXY(v.x, v.y);
            break;
        case TransitionActionType::Size:
            t->SetSize(v.x, v.y);
            break;
        case TransitionActionType::Scale:
            t->SetScale(v.x, v.y);
            break;
        case TransitionActionType::Pivot:
            t->SetPivot(v.x, v.y, t->pivotAsAnchor());
            break;
        case TransitionActionType::Alpha:
            t->SetAlpha(v.x);
            break;
        case TransitionActionType::Rotation:
            t->SetRotation(v.x);
            break;
        case TransitionActionType::Color:
            t->SetColor(v.color());
            break;
        case TransitionActionType::Visible:
            t->SetVisible(v.x != 0);
            break;
        case TransitionActionType::Hook:
            break;
    }
}

void Transition::Advance(float t) {
    for (size_t i = 0; i < items_.size() && playing_; ++i) {
        const TransitionItem& item = items_[i];
        if (done_[i] || item.time > t) continue;
        if (!item.tween || item.duration <= 0 || t >= item.time + item.duration) {
            // Marked before it is applied, so a hook that calls Stop with setToComplete does not
            // fire itself again.
            done_[i] = true;
            Apply(item, item.tween ? item.endValue : item.value);
        } else {
            // A tween from 1 lasting 2 has p 0.5 at time 2. Past its end the branch above sets the
            // exact end value instead.
            const float p = (t - item.time) / item.duration;
            Apply(item, GTweenValue::Lerp(item.value, item.endValue, Easing::Evaluate(item.ease, p)));
        }
    }
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
    StopTimer();
    onComplete_ = std::move(onComplete);
    // Zero times counts as one run; a negative number is never counted down and so repeats until
    // stopped.
    remaining_ = times == 0 ? 1 : times;
    // A delay is negative elapsed time: 0.5 starts at -0.5, and Update applies nothing until it
    // reaches 0.
    elapsed_ = -std::max(0.0f, delay);
    playing_ = true;
    done_.assign(items_.size(), false);
    if (delay <= 0) {
        Advance(0);
        if (playing_ && total_ <= 0) Update(0);
    }
    if (playing_) timer_ = Timers::inst().AddUpdate([this](float dt) { Update(dt); }, realTime_);
}

void Transition::Update(float delta) {
    if (!playing_) return;
    elapsed_ += delta;
    if (elapsed_ < 0) return;
    // A frame longer than several runs finishes one run at a time, so every hook of each run fires.
    while (playing_ && elapsed_ >= total_) {
        Advance(total_);
        if (!playing_) return;
        if (remaining_ > 0 && --remaining_ == 0) {
            playing_ = false;
            StopTimer();
            // The callback is taken out and the state settled before the call, so it may start the
            // transition again with a new callback.
            auto done = std::move(onComplete_);
            onComplete_ = nullptr;
            if (done) done();
            return;
        }
        elapsed_ = total_ > 0 ? elapsed_ - total_ : 0;
        done_.assign(items_.size(), false);
        if (total_ <= 0) return;  // an endless empty timeline: one run per frame
    }
    Advance(elapsed_);
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    // Applies everything left in the current run, including its unfired hooks; remaining repeats
    // are skipped.
    if (setToComplete) Advance(total_);
    playing_ = false;
    StopTimer();
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && done) done();
}

}  // namespace engine::gui
