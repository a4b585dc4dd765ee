/*
 * Holds an object's geometry and state and passes changes on to whoever depends on them. A move or
 * resize stores the new values first, then tells related objects, then the parent, then listeners,
 * so they all read the new state. Transforms are computed on demand by walking up the parents,
 * while drawing carries the transform, alpha and grey down. Dispose detaches the object from its
 * parent, tweens, relations and listeners.
 */
#include "engine/gui/GObject.h"

#include <algorithm>

#include "engine/gui/Controller.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTween.h"
#include "engine/gui/LentBuffer.h"
#include "engine/gui/Stage.h"

namespace engine::gui {

GObject::GObject() : relations_(*this) {}

GObject::~GObject() = default;

void GObject::Notify(EventListener& listener) {
    if (listener.isEmpty()) return;
    EventContext ctx;
    ctx.sender = ctx.initiator = this;
    listener.Call(ctx);
}

void GObject::NotifyBoundsChanged() {
    if (parent_) parent_->ChildBoundsChanged(*this);
}

// Expired entries are pruned on the way, and an owner already listed is not added twice, so it
// hears of a change once. The owner must already be held by a shared_ptr, or the stored weak
// pointer is empty.
void GObject::AddRelationDependent(GObject& owner) {
    std::erase_if(relationDependents_, [](const auto& w) { return w.expired(); });
    for (const auto& w : relationDependents_)
        if (w.lock().get() == &owner) return;
    relationDependents_.push_back(owner.weak_from_this());
}

void GObject::SetXY(float x, float y) {
    if (x == x_ && y == y_) return;
    const float dx = x - x_, dy = y - y_;
    x_ = x;
    y_ = y;
    static std::vector<std::weak_ptr<GObject>> spare = ReservedSpare<decltype(spare)>();
    // Walks a copy, because a dependent's reaction may add to or clear relationDependents_ and
    // invalidate its iterators. Locking each entry keeps that dependent alive during its call.
    auto dependents = Borrow(spare);
    dependents.assign(relationDependents_.begin(), relationDependents_.end());
    for (const auto& w : dependents)
        if (auto d = w.lock()) d->relations().OnTargetMoved(*this, dx, dy);
    GiveBack(dependents, spare);
    NotifyBoundsChanged();
    Notify(onPositionChanged);
}

void GObject::SetSize(float w, float h) {
    // Clamped before the comparison, so a negative size counts as 0 and repeating it changes
    // nothing.
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    if (w == width_ && h == height_) return;
    const float dw = w - width_, dh = h - height_;
    width_ = w;
    height_ = h;
    // The object adapts its own content before dependents and listeners see the new size.
    HandleSizeChanged();
    static std::vector<std::weak_ptr<GObject>> spare = ReservedSpare<decltype(spare)>();
    auto dependents = Borrow(spare);
    dependents.assign(relationDependents_.begin(), relationDependents_.end());
    for (const auto& wd : dependents)
        if (auto d = wd.lock()) d->relations().OnTargetResized(*this, dw, dh);
    GiveBack(dependents, spare);
    NotifyBoundsChanged();
    Notify(onSizeChanged);
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
    NotifyBoundsChanged();
}

void GObject::SetScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    NotifyBoundsChanged();
}

void GObject::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    NotifyBoundsChanged();
}

void GObject::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    NotifyBoundsChanged();
}

void GObject::SetGrayed(bool g) {
    if (g == grayed_) return;
    grayed_ = g;
    HandleGrayedChanged();
}

bool GObject::IsGrayedInHierarchy() const {
    for (const GObject* o = this; o; o = o->parent_)
        if (o->grayed_) return true;
    return false;
}

void GObject::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    // Stored before the parent is told, so that the parent can read the new order from the child.
    sortingOrder_ = order;
    if (parent_) parent_->ChildSortingOrderChanged(*this);
}

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

void GObject::Center(bool restraint) {
    GObject* r = parent_ ? static_cast<GObject*>(parent_) : Stage::inst().root().get();
    // With the pivot as anchor, x and y name the pivot point, so its offset is added after
    // centring the top left. A 50 wide object in a 101 wide parent gets floor(25.5) = 25, or 50
    // with an anchor pivot of 0.5. Flooring keeps the top left on whole units.
    const float ox = pivotAsAnchor_ ? pivotX_ * width_ : 0, oy = pivotAsAnchor_ ? pivotY_ * height_ : 0;
    SetXY(std::floor((r->width() - width_) * 0.5f) + ox, std::floor((r->height() - height_) * 0.5f) + oy);
    if (restraint) {
        AddRelation(r, RelationType::Center_Center);
        AddRelation(r, RelationType::Middle_Middle);
    }
}

// Sizes the object once: the position stays as it is and no relation is added, so later changes of
// the root's size are not followed.
void GObject::MakeFullScreen() {
    const auto& r = Stage::inst().root();
    SetSize(r->width(), r->height());
}

// Read from right to left: the pivot moves to the origin, scale and then rotation act about it,
// and the result moves to its place in the parent. For a 100x50 object at (10, 20) with pivot
// (0.5, 0.5), the pivot lands on (60, 45), or on (10, 20) when it is the anchor.
Affine2D GObject::LocalTransform() const {
    const Vector2 pv{pivotX_ * width_, pivotY_ * height_};
    const Vector2 origin = pivotAsAnchor_ ? Vector2{x_, y_} : Vector2{x_ + pv.x, y_ + pv.y};
    Affine2D m = Affine2D::Translate(origin);
    if (rotation_ != 0) m = m * Affine2D::Rotate(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine2D::Scale(scaleX_, scaleY_);
    return m * Affine2D::Translate(-pv);
}

Affine2D GObject::GlobalTransform() const {
    return parent_ ? parent_->ContentGlobalTransform() * LocalTransform() : LocalTransform();
}

// Goes through window pixels, so it also holds for objects under differently scaled parents.
Vector2 GObject::LocalToRoot(Vector2 p) const {
    return Stage::inst().root()->GlobalToLocal(LocalToGlobal(p));
}

Vector2 GObject::RootToLocal(Vector2 p) const {
    return GlobalToLocal(Stage::inst().root()->LocalToGlobal(p));
}

// Like the other tweens here, starts from the value at the time of the call and names this object
// as target, which ties it to the GTween::Kill(this) in Dispose.
std::shared_ptr<GTweener> GObject::TweenMove(Vector2 end, float duration) {
    auto t = GTween::To(xy(), end, duration);
    t->SetTarget(this, TweenPropType::Position);
    return t;
}
std::shared_ptr<GTweener> GObject::TweenScale(Vector2 end, float duration) {
    auto t = GTween::To(scale(), end, duration);
    t->SetTarget(this, TweenPropType::Scale);
    return t;
}
std::shared_ptr<GTweener> GObject::TweenFade(float end, float duration) {
    auto t = GTween::To(alpha_, end, duration);
    t->SetTarget(this, TweenPropType::Alpha);
    return t;
}
std::shared_ptr<GTweener> GObject::TweenRotate(float end, float duration) {
    auto t = GTween::To(rotation_, end, duration);
    t->SetTarget(this, TweenPropType::Rotation);
    return t;
}

void GObject::AddGear(Gear gear) {
    gear.CaptureDefaults(*this);
    gears_.push_back(std::move(gear));
}

// Only gears of the changed controller are applied, but display gears of the others are checked
// again on their current pages. The object shows only if no display gear hides it, so one
// controller cannot reveal what another hides. A gear whose controller is not found hides nothing.
void GObject::ApplyController(const Controller& controller) {
    bool shown = true;
    for (const Gear& g : gears_) {
        if (g.controller() == controller.name()) g.Apply(*this, controller.selectedPage());
        if (!g.hasDisplay()) continue;
        const Controller* c = g.controller() == controller.name() ? &controller
                              : parent_                           ? parent_->GetController(g.controller())
                                                                  : nullptr;
        if (c && !g.VisibleOn(c->selectedPage())) shown = false;
    }
    if (shown != shownByGears_) {
        shownByGears_ = shown;
        NotifyBoundsChanged();
    }
}

void GObject::SetOnStage(bool on) {
    if (on == onStage_) return;
    onStage_ = on;
    if (on) {
        HandleAddedToStage();
        Notify(onAddedToStage);
    } else {
        HandleRemovedFromStage();
        Notify(onRemovedFromStage);
    }
}

void GObject::Dispose() {
    if (disposed_) return;
    // Set first, so that a nested call made during the teardown returns at once.
    disposed_ = true;
    // Keeps this alive until the end, should the parent hold the last reference.
    auto self = weak_from_this().lock();
    // Leaves the parent while the listeners are still in place; they are cleared further down.
    RemoveFromParent();
    GTween::Kill(this);
    relations_.ClearAll();
    relationDependents_.clear();
    gears_.clear();
    for (EventListener* l : {&onClick, &onTouchBegin, &onTouchMove, &onTouchEnd, &onSizeChanged,
                             &onPositionChanged, &onAddedToStage, &onRemovedFromStage})
        l->Clear();
    data.reset();
}

void GObject::Draw(const DrawContext& parentContext) {
    // Returning here skips the whole subtree, since children are reached only through DrawContent.
    if (!visibleAndShown() || alpha_ <= 0) return;
    DrawContext ctx = parentContext;
    ctx.transform = parentContext.transform * LocalTransform();
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. Grey, once set by an ancestor,
    // stays on.
    ctx.alpha *= alpha_;
    ctx.grey = ctx.grey || grayed_;
    DrawContent(ctx);
}

// Checks the rectangle alone, not the visible or touchable flags.
GObject* GObject::HitTest(Vector2 local) {
    return Rect(0, 0, width_, height_).Contains(local) ? this : nullptr;
}

void GObject::DispatchTouch(TouchEventType type, EventContext& context) {
    // The sender becomes the object now handling the event, while the initiator stays as the
    // caller set it.
    context.sender = this;
    HandleTouch(type, context);
    switch (type) {
        case TouchEventType::Begin:
            onTouchBegin.Call(context);
            break;
        case TouchEventType::Move:
            onTouchMove.Call(context);
            break;
        case TouchEventType::End:
            onTouchEnd.Call(context);
            break;
        case TouchEventType::Click:
            onClick.Call(context);
            break;
    }
}

}  // namespace engine::gui
