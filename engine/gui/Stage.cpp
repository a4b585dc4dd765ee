/*
 * Turns touches into events that bubble through the object tree, fits that tree to the window, and
 * steps timers and tweens. Update reads the input first, where touch phases become TouchBegin,
 * TouchMove or TouchEnd, and then advances time. A touch's state moves from spareTouches_ to
 * touches_, through endingTouches_ while its click is delivered, and back again, as a list node
 * that is spliced and not copied. Between events it holds objects weakly; during a delivery they
 * are held strongly, so a listener may drop them midway. Every change of window or aspect goes
 * through ApplyScale.
 */
#include "engine/gui/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Input.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTweenManager.h"
#include "engine/gui/LentBuffer.h"
#include "engine/gui/Timers.h"
#include "engine/gui/UBBParser.h"
#include "engine/gui/UIConfig.h"

namespace engine::gui {

Stage& Stage::inst() {
    static Stage stage;
    return stage;
}

Stage::Stage()
    : spareChain_(ReservedSpare<decltype(spareChain_)>()),
      spareReached_(ReservedSpare<decltype(spareReached_)>()),
      spareCaptures_(ReservedSpare<decltype(spareCaptures_)>()) {
    // Created first, so that they outlive the root's objects, which remove their timers when they go.
    Timers::inst();
    GTweenManager::inst();
    root_ = std::make_shared<GRoot>();
    static_cast<GObject&>(*root_).SetOnStage(true);
    ApplyScale();
}

// The old root is disposed while the timers still exist, and the new one is made after settings
// and sizes are back at their defaults, so ApplyScale fits it to a 720 by 1280 window at scale 1.
// Listeners of onStageResized are dropped and must be added again.
void Stage::Reset() {
    Stage& s = inst();
    s.touches_.clear();
    s.root_->Dispose();
    Timers::inst().Clear();
    GTweenManager::inst().Clear();
    UIConfig::inst() = UIConfig{};
    UBBParser::SetDefault(nullptr);
    s.onStageResized.Clear();
    s.design_ = {720, 1280};
    s.window_ = {720, 1280};
    s.widestAspect_ = 0;
    s.unscaledTime_ = 0;
    s.lastPosition_ = {};
    s.root_ = std::make_shared<GRoot>();
    static_cast<GObject&>(*s.root_).SetOnStage(true);
    s.ApplyScale();
}

// A zero or negative size is ignored and the last layout stays, since it would give a scale that
// ApplyScale cannot divide by. Listeners run after the root has its new size.
void Stage::SetWindowSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    window_ = {width, height};
    ApplyScale();
    EventContext ctx;
    ctx.sender = ctx.initiator = root_.get();
    onStageResized.Call(ctx);
}

// A negative limit becomes 0, meaning none. The root is laid out again, but onStageResized is not
// called.
void Stage::SetWidestAspect(float widthOverHeight) {
    widestAspect_ = std::max(widthOverHeight, 0.0f);
    ApplyScale();
}

// With a 1920 by 1080 window and a widest aspect of 0.5625, the column is 607.5 wide, the scale
// 0.84375, the offset 656 and the root 720 by 1280. Without a limit the scale is the same, but the
// root becomes 2276 wide. The small subtraction before rounding up keeps a float error such as
// 720.0001 from giving 721.
void Stage::ApplyScale() {
    float columnWidth = window_.x;
    if (widestAspect_ > 0) columnWidth = std::min(columnWidth, window_.y * widestAspect_);
    scale_ = std::min(columnWidth / design_.x, window_.y / design_.y);
    root_->SetScale(scale_, scale_);
    root_->SetXY(std::floor((window_.x - columnWidth) / 2), 0);
    // Whole units, rounding up so that the root covers the column.
    root_->SetSize(std::ceil(columnWidth / scale_ - 1e-3f), std::ceil(window_.y / scale_ - 1e-3f));
}

void Stage::Update(float scaledDelta, float unscaledDelta) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    // Time moves first, so touch listeners already read this frame's value.
    unscaledTime_ += unscaledDelta;
    ReadInput();
    Timers::inst().Update(scaledDelta, unscaledDelta);
    GTweenManager::inst().Update(scaledDelta, unscaledDelta);
}

void Stage::ReadInput() {
    for (const Touch& t : Input::touches()) {
        // Input counts y from the bottom, the stage from the top: in a window 1280 high, 1180
        // becomes 100.
        const Vector2 p{t.position.x, window_.y - t.position.y};
        switch (t.phase) {
            case TouchPhase::Began:
                TouchBegin(t.fingerId, p);
                break;
            case TouchPhase::Moved:
                TouchMove(t.fingerId, p);
                break;
            case TouchPhase::Ended:
                TouchEnd(t.fingerId, p);
                break;
            case TouchPhase::Canceled:
                TouchEnd(t.fingerId, p, true);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void Stage::Draw(DrawList2D& list) {
    DrawContext ctx;
    ctx.list = &list;
    root_->Draw(ctx);
}

Stage::TouchState* Stage::Find(int touchId) {
    for (TouchState& t : touches_)
        if (t.id == touchId) return &t;
    return nullptr;
}

Vector2 Stage::touchPosition(int touchId) const {
    for (const TouchState& t : touches_)
        if (t.id == touchId) return t.position;
    return lastPosition_;
}

// Only marks the touch. Its End is still delivered, and TouchEnd reads the mark after the End
// listeners have run, so even they can cancel the click.
void Stage::CancelClick(int touchId) {
    if (TouchState* t = Find(touchId)) t->clickCanceled = true;
}

// Undoes the root's scale and offset to get from window pixels to root units. Falling back on the
// root lets the touch methods use the result without a null check.
GObject* Stage::HitTest(Vector2 position) const {
    GObject* hit = root_->HitTest(root_->LocalTransform().Inverse().Apply(position));
    return hit ? hit : root_.get();
}

void Stage::ChainFrom(GObject* target, std::vector<std::shared_ptr<GObject>>& chain) const {
    chain.clear();
    for (GObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
}

void Stage::Bubble(TouchEventType type, const std::vector<std::shared_ptr<GObject>>& chain,
                   GObject* initiator, TouchState& touch, std::vector<GObject*>* reached) {
    EventContext ctx;
    ctx.initiator = initiator;
    ctx.inputEvent = {touch.position, touch.id};
    for (const auto& o : chain) {
        if (o->isDisposed()) continue;
        // Cleared for each object, so that a capture is credited to the one that asked for it.
        ctx.captureRequested_ = false;
        o->DispatchTouch(type, ctx);
        if (reached) reached->push_back(o.get());
        if (ctx.captureRequested_) {
            const bool known = std::any_of(touch.captures.begin(), touch.captures.end(),
                                           [&](const auto& w) { return w.lock() == o; });
            if (!known) touch.captures.push_back(o);
        }
        // Checked after the capture is stored, so a listener can both capture the touch and stop
        // its bubbling.
        if (ctx.stopped_) break;
    }
}

void Stage::TouchBegin(int touchId, Vector2 position) {
    if (Find(touchId)) return;
    lastPosition_ = position;
    // An ended touch's state is taken again, with its lists' storage.
    if (spareTouches_.empty()) spareTouches_.emplace_back();
    touches_.splice(touches_.end(), spareTouches_, spareTouches_.begin());
    TouchState& touch = touches_.back();
    touch.id = touchId;
    touch.position = position;
    touch.downChain.clear();
    touch.captures.clear();
    touch.clickCanceled = false;
    GObject* target = HitTest(position);
    // The touch stays registered with empty lists: it counts as down and its end is found, but it
    // has nothing to click.
    if (target->IsGrayedInHierarchy()) return;
    auto chain = Borrow(spareChain_);
    ChainFrom(target, chain);
    for (const auto& o : chain) touch.downChain.push_back(o);
    Bubble(TouchEventType::Begin, chain, target, touch, nullptr);
    GiveBack(chain, spareChain_);
}

void Stage::TouchMove(int touchId, Vector2 position) {
    TouchState* touch = Find(touchId);
    if (!touch) return;
    touch->position = lastPosition_ = position;
    EventContext ctx;
    ctx.inputEvent = {position, touchId};
    auto captures = Borrow(spareCaptures_);
    // Works on a copy, because a listener may change the touch's own list. Only capturers hear
    // moves; the object under the finger is not looked up.
    captures.assign(touch->captures.begin(), touch->captures.end());
    for (const auto& w : captures) {
        auto o = w.lock();
        if (!o || o->isDisposed()) continue;
        ctx.initiator = o.get();
        o->DispatchTouch(TouchEventType::Move, ctx);
    }
    GiveBack(captures, spareCaptures_);
}

void Stage::TouchEnd(int touchId, Vector2 position, bool canceled) {
    TouchState* touch = Find(touchId);
    if (!touch) {
        // Began and ended within one frame of the input: a tap.
        if (canceled) return;
        TouchBegin(touchId, position);
        touch = Find(touchId);
    }
    touch->position = lastPosition_ = position;
    GObject* hit = HitTest(position);
    auto chain = Borrow(spareChain_);
    // Over a greyed object the chain stays empty, so nothing bubbles and nothing is clicked, yet
    // the capturers below still hear the end.
    if (!hit->IsGrayedInHierarchy()) ChainFrom(hit, chain);
    auto reached = Borrow(spareReached_);
    Bubble(TouchEventType::End, chain, hit, *touch, &reached);
    EventContext ctx;
    ctx.initiator = hit;
    ctx.inputEvent = {position, touchId};
    auto captures = Borrow(spareCaptures_);
    captures.assign(touch->captures.begin(), touch->captures.end());
    for (const auto& w : captures) {
        auto o = w.lock();
        // Objects that the bubbling already reached are skipped, so a capturer under the finger
        // does not hear End twice.
        if (!o || o->isDisposed() || std::find(reached.begin(), reached.end(), o.get()) != reached.end())
            continue;
        o->DispatchTouch(TouchEventType::End, ctx);
    }
    std::shared_ptr<GObject> clickTarget;
    if (!canceled && !touch->clickCanceled) {
        // The chain runs from the deepest object upwards, so the first match is the deepest common
        // one: pressing one button and lifting on its sibling clicks their shared parent.
        for (const auto& o : chain) {
            const bool wasDown = std::any_of(touch->downChain.begin(), touch->downChain.end(),
                                             [&](const auto& w) { return w.lock() == o; });
            if (wasDown) {
                clickTarget = o;
                break;
            }
        }
    }
    GiveBack(captures, spareCaptures_);
    GiveBack(reached, spareReached_);
    // The touch is gone before its click (its state is kept aside until the click is delivered).
    auto ended = std::find_if(touches_.begin(), touches_.end(),
                              [touchId](const TouchState& t) { return t.id == touchId; });
    // An End listener may have ended this same touch by calling TouchEnd; that inner call has
    // dealt with the click.
    if (ended == touches_.end()) {
        GiveBack(chain, spareChain_);
        return;
    }
    endingTouches_.splice(endingTouches_.end(), touches_, ended);
    if (clickTarget && !clickTarget->isDisposed()) {
        // Delivered as a fresh touch: what the click's listeners capture is not kept.
        TouchState& clickTouch = *ended;
        clickTouch.position = position;
        clickTouch.captures.clear();
        // Built again, since End listeners may have moved the target to another parent.
        ChainFrom(clickTarget.get(), chain);
        Bubble(TouchEventType::Click, chain, clickTarget.get(), clickTouch, nullptr);
    }
    GiveBack(chain, spareChain_);
    ended->downChain.clear();
    ended->captures.clear();
    spareTouches_.splice(spareTouches_.end(), endingTouches_, ended);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&Stage::Reset);
}  // namespace

}  // namespace engine::gui
