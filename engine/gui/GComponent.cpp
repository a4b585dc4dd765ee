/*
 * Owns the children, controllers and transitions, and passes stage changes, touches and drawing
 * down the tree. children_ is kept in ascending sorting order, which is also the drawing order, so
 * hit tests walk it backwards. Methods that add, move or re-sort a child use SortedRange to find
 * its place. Loops that can run outside code work on copies of the list, because handlers may
 * change it. With a scroll pane, drawing and hit tests both shift the content by contentOffset.
 */
#include "engine/gui/GComponent.h"

#include <algorithm>

#include "engine/gui/Controller.h"
#include "engine/gui/LentBuffer.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/Transition.h"

namespace engine::gui {

GComponent::GComponent() = default;

GComponent::~GComponent() {
    // Others may still share ownership of a child, which must not keep a pointer to a destroyed
    // parent.
    for (auto& c : children_) c->parent_ = nullptr;
}

// Counts the children below this order (first) and up to it (last). With orders 0, 0, 2, 5, order
// 2 gives 2 and 3, while order 3 gives 3 and 3: one possible place.
void GComponent::SortedRange(int order, int& first, int& last) const {
    first = 0;
    last = 0;
    for (const auto& c : children_) {
        if (c->sortingOrder() < order) ++first;
        if (c->sortingOrder() <= order) ++last;
    }
}

GObject* GComponent::AddChild(std::shared_ptr<GObject> child) {
    return AddChildAt(std::move(child), numChildren());
}

GObject* GComponent::AddChildAt(std::shared_ptr<GObject> child, int index) {
    if (!child || child.get() == this) return nullptr;
    GObject* c = child.get();
    // A child that is already here is only moved, with no stage change or bounds update.
    if (c->parent_ == this) {
        SetChildIndex(c, index);
        return c;
    }
    // The old parent drops its reference here; the argument keeps the child alive meanwhile.
    if (c->parent_) c->parent_->RemoveChild(c);
    int first = 0, last = 0;
    SortedRange(c->sortingOrder(), first, last);
    // The index counts only for order 0. Any other order ignores it and puts the child on top of
    // its equals.
    const int at = c->sortingOrder() == 0 ? std::clamp(index, 0, last) : last;
    children_.insert(children_.begin() + at, std::move(child));
    // Set before the child enters the stage, so its handlers can already reach the parent.
    c->parent_ = this;
    if (onStage()) c->SetOnStage(true);
    ChildBoundsChanged(*c);
    return c;
}

void GComponent::RemoveChild(GObject* child, bool dispose) {
    const int i = GetChildIndex(child);
    if (i >= 0) RemoveChildAt(i, dispose);
}

void GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return;
    // Keeps the child alive through the steps below when the list held the last reference.
    std::shared_ptr<GObject> hold = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    hold->parent_ = nullptr;
    hold->SetOnStage(false);
    if (dispose) hold->Dispose();
    if (!isDisposed()) ChildBoundsChanged(*hold);
}

void GComponent::RemoveChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Runs backwards so a removal does not shift the indices still to come. The size is tested
    // again each time because a handler may remove further children.
    for (int i = end - 1; i >= begin && i < numChildren(); --i) RemoveChildAt(i, dispose);
}

std::shared_ptr<GObject> GComponent::GetChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<GObject> GComponent::GetChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<size_t>(index)] : nullptr;
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) return;
    std::shared_ptr<GObject> hold = children_[static_cast<size_t>(from)];
    // The child is taken out before the range is computed, so index is its final position. Moving
    // A to 2 in A, B, C leaves B, C with the range 0 to 2 and ends as B, C, A.
    children_.erase(children_.begin() + from);
    int first = 0, last = 0;
    SortedRange(child->sortingOrder(), first, last);
    children_.insert(children_.begin() + std::clamp(index, first, last), std::move(hold));
}

// Expects the child to carry its new order already. It is taken out first because SortedRange
// needs the remaining list sorted; it then goes on top of its equals.
void GComponent::ChildSortingOrderChanged(GObject& child) {
    const int from = GetChildIndex(&child);
    if (from < 0) return;
    std::shared_ptr<GObject> hold = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    int first = 0, last = 0;
    SortedRange(child.sortingOrder(), first, last);
    children_.insert(children_.begin() + last, std::move(hold));
}

Controller* GComponent::AddController(std::unique_ptr<Controller> controller) {
    controller->parent_ = this;
    controllers_.push_back(std::move(controller));
    return controllers_.back().get();
}

Controller* GComponent::GetController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
    return index >= 0 && index < static_cast<int>(controllers_.size())
               ? controllers_[static_cast<size_t>(index)].get()
               : nullptr;
}

void GComponent::ApplyControllerToChildren(const Controller& controller) {
    static std::vector<std::shared_ptr<GObject>> spare = ReservedSpare<decltype(spare)>();
    auto snapshot = Borrow(spare);
    // Applying a page can add or remove children; the copy keeps the loop valid and the objects
    // alive.
    snapshot.assign(children_.begin(), children_.end());
    for (const auto& c : snapshot) c->ApplyController(controller);
    GiveBack(snapshot, spare);
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> transition) {
    transitions_.push_back(std::move(transition));
    return transitions_.back().get();
}

Transition* GComponent::GetTransition(std::string_view name) const {
    for (const auto& t : transitions_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void GComponent::SetupScroll(const ScrollSettings& settings) {
    scrollPane_ = std::make_unique<ScrollPane>(*this, settings);
}

Affine2D GComponent::ContentGlobalTransform() const {
    const Vector2 o = contentOffset();
    // The offset is on the right, so it applies in the children's units before the component's own
    // scale and rotation.
    return o.x == 0 && o.y == 0 ? GlobalTransform() : GlobalTransform() * Affine2D::Translate(o);
}

Vector2 GComponent::contentOffset() const {
    // Scrolling down by 100 moves the content up, to an offset of -100.
    return scrollPane_ ? -scrollPane_->position() : Vector2{};
}

// All four corners are transformed because a rotated child reaches beyond its unrotated rectangle.
// Without visible children the result is an empty rectangle at the origin.
Rect GComponent::ChildrenBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& c : children_) {
        if (!c->visibleAndShown()) continue;
        const Affine2D m = c->LocalTransform();
        for (Vector2 p : {Vector2{0, 0}, Vector2{c->width(), 0}, Vector2{c->width(), c->height()},
                          Vector2{0, c->height()}}) {
            const Vector2 q = m.Apply(p);
            // The first corner seeds the bounds; starting from zero would wrongly include the
            // origin.
            if (!any) {
                x0 = x1 = q.x, y0 = y1 = q.y;
                any = true;
            }
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void GComponent::ChildBoundsChanged(GObject&) {
    if (scrollPane_) scrollPane_->SetContentDirty();
}

void GComponent::HandleSizeChanged() {
    if (scrollPane_) scrollPane_->SetContentDirty();
}

void GComponent::HandleTouch(TouchEventType type, EventContext& context) {
    if (scrollPane_) scrollPane_->HandleTouch(type, context);
}

void GComponent::Dispose() {
    if (isDisposed()) return;
    // Transitions stop while the children still exist.
    for (auto& t : transitions_) t->Stop(false, false);
    scrollPane_.reset();
    // The copy keeps the loop valid if disposing a child changes the list.
    const auto snapshot = children_;
    for (const auto& c : snapshot) c->Dispose();
    children_.clear();
    transitions_.clear();
    controllers_.clear();
    GObject::Dispose();
}

void GComponent::SetOnStage(bool on) {
    if (on == onStage()) return;
    // Children first, so that a component's own handler sees its whole subtree on the stage.
    GObject::onStage_ = on;
    // The flag already holds the new value here, so a child added by a handler during the loop
    // gets its stage state from AddChildAt.
    const auto snapshot = children_;
    for (const auto& c : snapshot)
        if (c->parent_ == this) c->SetOnStage(on);
    // Put back so that the base call sees a real change from the old state to the new one.
    GObject::onStage_ = !on;
    GObject::SetOnStage(on);
    for (auto& t : transitions_) t->OwnerStageChanged(on);
}

// Returns the topmost hit. When clipping or scrolling, points outside the rectangle hit nothing;
// otherwise children that stick out can still be touched.
GObject* GComponent::HitTest(Vector2 local) {
    const bool inside = Rect(0, 0, width(), height()).Contains(local);
    if ((clip_ || scrollPane_) && !inside) return nullptr;
    // With the content scrolled down by 100, a touch at y 20 is tested at y 120 in the children's
    // units.
    const Vector2 cl = local - contentOffset();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        GObject& c = **it;
        if (!c.visibleAndShown() || !c.touchable()) continue;
        if (GObject* hit = c.HitTest(c.LocalTransform().Inverse().Apply(cl))) return hit;
    }
    return opaque_ && inside ? this : nullptr;
}

void GComponent::DrawContent(const DrawContext& context) {
    DrawContext ctx = context;
    if (clip_ || scrollPane_) {
        // Clip rectangles are axis-aligned: a rotated clipping component clips to its bounding box.
        const Affine2D& m = context.transform;
        const Vector2 p[4] = {m.Apply({0, 0}), m.Apply({width(), 0}), m.Apply({width(), height()}),
                              m.Apply({0, height()})};
        float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
        for (const Vector2& q : p)
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        // Nested clips intersect, so a child cannot draw outside an outer clip.
        if (ctx.clip) {
            x0 = std::max(x0, ctx.clipRect.x), y0 = std::max(y0, ctx.clipRect.y);
            x1 = std::min(x1, ctx.clipRect.xMax()), y1 = std::min(y1, ctx.clipRect.yMax());
        }
        if (x1 <= x0 || y1 <= y0) return;
        ctx.clip = true;
        ctx.clipRect = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    const Vector2 o = contentOffset();
    // Applied after the clip is computed: the visible window stays put while the content moves
    // under it.
    if (o.x != 0 || o.y != 0) ctx.transform = ctx.transform * Affine2D::Translate(o);
    for (const auto& c : children_) c->Draw(ctx);
}

}  // namespace engine::gui
