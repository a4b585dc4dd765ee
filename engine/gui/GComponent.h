#pragma once
// An object with children, drawn bottom to top, plus controllers, transitions and an optional scroll
// pane. Components built from a package call OnConstruct() once their children exist: generated
// classes look their children up there.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/GObject.h"

namespace engine::gui {

class Controller;
class ScrollPane;
class Transition;
struct ScrollSettings;

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    // Returns the child; a child of another parent is moved here.
    GObject* AddChild(std::shared_ptr<GObject> child);
    GObject* AddChildAt(std::shared_ptr<GObject> child, int index);
    void RemoveChild(GObject* child, bool dispose = false);
    void RemoveChildAt(int index, bool dispose = false);
    // Children [begin, end) (end -1: to the last).
    void RemoveChildren(int begin = 0, int end = -1, bool dispose = false);
    std::shared_ptr<GObject> GetChild(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> GetChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(GetChild(name));
    }
    std::shared_ptr<GObject> GetChildAt(int index) const;
    int GetChildIndex(const GObject* child) const;
    // Moves a child to an index (kept within the children of its sorting order).
    void SetChildIndex(GObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<GObject>>& children() const { return children_; }

    Controller* AddController(std::unique_ptr<Controller> controller);
    Controller* GetController(std::string_view name) const;
    Controller* GetControllerAt(int index) const;
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    void ApplyControllerToChildren(const Controller& controller);

    Transition* AddTransition(std::unique_ptr<Transition> transition);
    Transition* GetTransition(std::string_view name) const;

    // Touches on its empty area stop here instead of reaching what lies below.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool on) { opaque_ = on; }
    void SetClipContent(bool on) { clip_ = on; }
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    // Makes the children scroll inside its rectangle (and clips them).
    void SetupScroll(const ScrollSettings& settings);

    // Children's units to window pixels (the scroll offset applied).
    Affine2D ContentGlobalTransform() const;
    // Where the children's origin sits in its own units.
    virtual Vector2 contentOffset() const;
    // The bounds of the visible children, in their units.
    Rect ChildrenBounds() const;

    void Dispose() override;
    GObject* HitTest(Vector2 local) override;
    void HandleTouch(TouchEventType type, EventContext& context) override;

    // Generated classes override this to take their children; runs once the package built them.
    virtual void OnConstruct() {}
    // A child moved, resized or showed/hid itself.
    virtual void ChildBoundsChanged(GObject& child);
    void ChildSortingOrderChanged(GObject& child);

protected:
    void DrawContent(const DrawContext& context) override;
    void SetOnStage(bool on) override;
    void HandleSizeChanged() override;
    // Where a child of this sorting order may go: [first, last].
    void SortedRange(int order, int& first, int& last) const;

    std::vector<std::shared_ptr<GObject>> children_;

private:
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = false, clip_ = false;
};

}  // namespace engine::gui
