#pragma once
// The toolkit's stage: owns the root, maps the window onto the design resolution (720×1280 unless
// set: the content scale factor is the smaller of the two axis ratios), delivers touches (from
// engine::Input, or fed directly by tests and bots) to the topmost touchable object, advances timers
// and tweens, and draws everything into a DrawList2D. The frame loop calls Update once per frame and
// Draw once per drawn frame.
//
// Touches: a touch begins at the object under it and bubbles up to the root; listeners may capture
// it to keep hearing its moves and end. It ends where it lifts (bubbling again, plus the capturers);
// a click goes to the deepest object that both the start and the end lie in, unless a scroll pane
// dragged. Objects that are greyed, or inside greyed ones, hear nothing.
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/EventListener.h"
#include "engine/gui/TouchEventType.h"
#include "engine/render/DrawList2D.h"

namespace engine::gui {

class GObject;
class GRoot;

class Stage {
public:
    static Stage& inst();
    // Starts over: a new, empty root, no touches, timers or tweens, default settings and default
    // rich-text parser. Packages stay registered.
    static void Reset();

    const std::shared_ptr<GRoot>& root() const { return root_; }

    Vector2 designResolution() const { return design_; }
    // Window pixels; re-scales the root and tells onStageResized.
    void SetWindowSize(float width, float height);
    Vector2 windowSize() const { return window_; }
    float contentScaleFactor() const { return scale_; }
    // A window wider than `widthOverHeight` lays the root out in a centred column of that shape, as a
    // phone held upright would show it; whatever is drawn under the UI fills the sides. 0: no limit.
    void SetWidestAspect(float widthOverHeight);
    EventListener onStageResized;

    // Reads this frame's touches from engine::Input, then advances timers and tweens.
    void Update(float scaledDelta, float unscaledDelta);
    // Appends the visible objects, bottom to top.
    void Draw(DrawList2D& list);
    // Real seconds the stage has been updated for.
    float unscaledTime() const { return unscaledTime_; }

    // Window pixels, origin top left.
    void TouchBegin(int touchId, Vector2 position);
    void TouchMove(int touchId, Vector2 position);
    // A canceled touch ends without a click.
    void TouchEnd(int touchId, Vector2 position, bool canceled = false);
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Where a touch is (-1: the one that moved last); the last position when none is down.
    Vector2 touchPosition(int touchId = -1) const;
    // The touch's end will not click (a drag took it over).
    void CancelClick(int touchId);
    // The deepest touchable object under a window point (the root when nothing else).
    GObject* HitTest(Vector2 position) const;

private:
    struct TouchState {
        int id = 0;
        Vector2 position;
        std::vector<std::weak_ptr<GObject>> downChain;  // from the touched object up to the root
        std::vector<std::weak_ptr<GObject>> captures;
        bool clickCanceled = false;
    };
    Stage();
    void ReadInput();
    TouchState* Find(int touchId);
    // Delivers along `chain` until stopped; listeners that capture are remembered in `touch`.
    void Bubble(TouchEventType type, const std::vector<std::shared_ptr<GObject>>& chain, GObject* initiator,
                TouchState& touch, std::vector<GObject*>* reached);
    // `target` and its parents up to the root, into `chain`.
    void ChainFrom(GObject* target, std::vector<std::shared_ptr<GObject>>& chain) const;
    void ApplyScale();

    std::shared_ptr<GRoot> root_;
    Vector2 design_{720, 1280}, window_{720, 1280};
    float scale_ = 1;
    float widestAspect_ = 0;
    float unscaledTime_ = 0;
    std::list<TouchState> touches_;  // stable: handlers may start or end touches
    // Ended touches, kept with their lists' storage for the next ones; those between their end and their
    // click. The buffers a touch's delivery borrows.
    std::list<TouchState> spareTouches_, endingTouches_;
    std::vector<std::shared_ptr<GObject>> spareChain_;
    std::vector<GObject*> spareReached_;
    std::vector<std::weak_ptr<GObject>> spareCaptures_;
    Vector2 lastPosition_;
};

}  // namespace engine::gui
