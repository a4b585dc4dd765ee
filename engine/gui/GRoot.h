#pragma once
// The stage root: the top component, scaled from its design resolution to the window (its size is the
// window size divided by the content scale factor). It shows and hides windows, keeps the modal layer
// (a graph in the modal colour) just below the topmost modal window, and knows the topmost window.
#include <memory>

#include "engine/gui/GComponent.h"

namespace engine::gui {

class GGraph;
class Window;

class GRoot : public GComponent {
public:
    GRoot();
    static GRoot& inst();

    void ShowWindow(Window& window);
    void HideWindowImmediately(Window& window);
    void BringToFront(Window& window);
    // The topmost child that is a window, or none.
    Window* topWindow() const;
    // Null while no modal window shows.
    const std::shared_ptr<GGraph>& modalLayer() const { return modalLayer_; }
    void AdjustModalLayer();

private:
    std::shared_ptr<GGraph> modalLayer_;
};

}  // namespace engine::gui
