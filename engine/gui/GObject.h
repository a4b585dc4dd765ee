#pragma once
// The base of every UI object: placement (position, size, pivot, scale, rotation), look (alpha,
// visible, grey), touch, name and user data, its parent, relations to other objects, per-page gears,
// notifications and coordinate conversions. Objects are shared: create them with std::make_shared
// (or through a package); a parent keeps its children alive, and Dispose() takes an object apart for
// good, releasing its children and listeners, while handles to it stay safe to hold.
//
// Units: an object's local space has its origin at its top left, y down. Without the pivot as anchor,
// (x, y) is where the top left sits in the parent; with it, (x, y) is where the pivot sits. Scale and
// rotation (degrees, clockwise) turn about the pivot. "Global" is window pixels, origin top left.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/Affine2D.h"
#include "engine/gui/DrawContext.h"
#include "engine/gui/EventListener.h"
#include "engine/gui/Gear.h"
#include "engine/gui/Relations.h"
#include "engine/gui/TouchEventType.h"
#include "engine/gui/WorldPose.h"

namespace engine::gui {

class GComponent;
class GRoot;
class GTweener;
class Controller;

class GObject : public std::enable_shared_from_this<GObject> {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "ui://…" of the package item it was built from; empty for objects made in code.
    const std::string& resourceURL() const { return resourceURL_; }
    std::any data;

    float x() const { return x_; }
    float y() const { return y_; }
    Vector2 xy() const { return {x_, y_}; }
    void SetX(float v) { SetXY(v, y_); }
    void SetY(float v) { SetXY(x_, v); }
    void SetXY(float x, float y);
    void SetXY(Vector2 p) { SetXY(p.x, p.y); }
    float width() const { return width_; }
    float height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    void SetWidth(float v) { SetSize(v, height_); }
    void SetHeight(float v) { SetSize(width_, v); }
    void SetSize(float w, float h);
    void SetSize(Vector2 s) { SetSize(s.x, s.y); }
    // The size as drawn, scale applied.
    float actualWidth() const { return width_ * std::fabs(scaleX_); }
    float actualHeight() const { return height_ * std::fabs(scaleY_); }
    Vector2 pivot() const { return {pivotX_, pivotY_}; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    // Pivot in fractions of the size ((0.5, 0.5): the centre). (x, y) keeps its meaning, so an
    // unscaled, unrotated object without the anchor stays where it is.
    void SetPivot(float px, float py, bool asAnchor = false);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vector2 scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy);
    void SetScale(Vector2 s) { SetScale(s.x, s.y); }
    float rotation() const { return rotation_; }
    void SetRotation(float degrees);
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool visible() const { return visible_; }
    void SetVisible(bool v);
    // Hidden by a display gear, or by itself.
    bool shownByGears() const { return shownByGears_; }
    bool touchable() const { return touchable_; }
    void SetTouchable(bool t) { touchable_ = t; }
    // Drawn in grey; a greyed object (or anything inside one) takes no touches.
    bool grayed() const { return grayed_; }
    void SetGrayed(bool g);
    bool IsGrayedInHierarchy() const;
    // Higher orders stay above siblings of lower ones; 0 keeps the order children were added in.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The colour, text and icon address an object shows, where it has them (text fields, buttons,
    // images, loaders, graphs); others ignore them.
    virtual Color color() const { return Color::white(); }
    virtual void SetColor(Color) {}
    virtual std::string text() const { return {}; }
    virtual void SetText(std::string) {}
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(std::string) {}

    GComponent* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    void RemoveFromParent();
    // Centres it in its parent (the stage root when it has none); with `restraint` it stays centred.
    void Center(bool restraint = false);
    // Sizes it to the stage root.
    void MakeFullScreen();

    Relations& relations() { return relations_; }
    void AddRelation(GObject* target, RelationType type) { relations_.Add(target, type); }

    // Local units to the parent's content units.
    Affine2D LocalTransform() const;
    // Local units to window pixels.
    Affine2D GlobalTransform() const;
    Vector2 LocalToGlobal(Vector2 p) const { return GlobalTransform().Apply(p); }
    Vector2 GlobalToLocal(Vector2 p) const { return GlobalTransform().Inverse().Apply(p); }
    Vector2 LocalToRoot(Vector2 p) const;
    Vector2 RootToLocal(Vector2 p) const;

    const std::optional<WorldPose>& worldPose() const { return worldPose_; }
    void SetWorldPose(std::optional<WorldPose> pose) { worldPose_ = pose; }

    std::shared_ptr<GTweener> TweenMove(Vector2 end, float duration);
    std::shared_ptr<GTweener> TweenScale(Vector2 end, float duration);
    std::shared_ptr<GTweener> TweenFade(float end, float duration);
    std::shared_ptr<GTweener> TweenRotate(float end, float duration);

    // Defaults are taken from the object as it is now; the gear applies when the controller changes.
    void AddGear(Gear gear);
    const std::vector<Gear>& gears() const { return gears_; }
    // Called by the parent when one of its controllers changed page.
    void ApplyController(const Controller& controller);

    template <class T>
    std::shared_ptr<T> As() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    virtual void Dispose();
    bool isDisposed() const { return disposed_; }

    EventListener onClick, onTouchBegin, onTouchMove, onTouchEnd;
    EventListener onSizeChanged, onPositionChanged, onAddedToStage, onRemovedFromStage;

    // The stage's side: drawing, hit testing and touch delivery.
    void Draw(const DrawContext& parentContext);
    // The deepest touchable object under `local` (in this object's units), or none.
    virtual GObject* HitTest(Vector2 local);
    // The object's own reaction to a touch event, before its listeners.
    virtual void HandleTouch(TouchEventType, EventContext&) {}
    void DispatchTouch(TouchEventType type, EventContext& context);
    // Called by a relation's owner, so that this target tells it about its changes.
    void AddRelationDependent(GObject& owner);

protected:
    virtual void DrawContent(const DrawContext&) {}
    virtual void HandleSizeChanged() {}
    virtual void HandleGrayedChanged() {}
    virtual void HandleAddedToStage() {}
    virtual void HandleRemovedFromStage() {}
    virtual void SetOnStage(bool on);
    void SetResourceURL(std::string url) { resourceURL_ = std::move(url); }
    bool visibleAndShown() const { return visible_ && shownByGears_; }

private:
    friend class GComponent;
    friend class ComponentBuilder;
    friend class Stage;
    void Notify(EventListener& listener);
    void NotifyBoundsChanged();

    std::string name_, resourceURL_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, shownByGears_ = true, touchable_ = true, grayed_ = false;
    int sortingOrder_ = 0;
    GComponent* parent_ = nullptr;
    bool onStage_ = false, disposed_ = false;
    Relations relations_;
    std::vector<std::weak_ptr<GObject>> relationDependents_;
    std::vector<Gear> gears_;
    std::optional<WorldPose> worldPose_;
};

}  // namespace engine::gui
