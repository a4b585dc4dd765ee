/*
 * Manages windows as ordinary children of the root, where a later child lies on top. Showing,
 * hiding and raising a window each end in AdjustModalLayer, which places the modal layer afresh
 * from the current child order.
 */
#include "engine/gui/GRoot.h"

#include "engine/gui/GGraph.h"
#include "engine/gui/Stage.h"
#include "engine/gui/UIConfig.h"
#include "engine/gui/Window.h"

namespace engine::gui {

GRoot::GRoot() {
    SetName("GRoot");
    SetOpaque(true);
}

GRoot& GRoot::inst() {
    return *Stage::inst().root();
}

void GRoot::ShowWindow(Window& window) {
    if (window.parent() == this) {
        BringToFront(window);
        return;
    }
    // The window must already be held by a shared_ptr, or shared_from_this throws.
    AddChild(window.shared_from_this());
    AdjustModalLayer();
}

void GRoot::HideWindowImmediately(Window& window) {
    if (window.parent() == this) RemoveChild(&window);
    AdjustModalLayer();
}

void GRoot::BringToFront(Window& window) {
    if (window.parent() != this) return;
    SetChildIndex(&window, numChildren() - 1);
    AdjustModalLayer();
}

Window* GRoot::topWindow() const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (auto* w = dynamic_cast<Window*>(it->get())) return w;
    return nullptr;
}

void GRoot::AdjustModalLayer() {
    if (isDisposed()) return;
    // Taken out first, so that the indices below do not count the layer. It stays held in
    // modalLayer_ for reuse.
    if (modalLayer_ && modalLayer_->parent() == this) RemoveChild(modalLayer_.get());
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto* w = dynamic_cast<Window*>(children_[static_cast<size_t>(i)].get());
        if (!w || !w->modal()) continue;
        if (!modalLayer_) {
            modalLayer_ = std::make_shared<GGraph>();
            modalLayer_->SetName("modalLayer");
            modalLayer_->DrawRect(width(), height(), 0, Color::clear(), UIConfig::inst().modalLayerColor);
            modalLayer_->AddRelation(this, RelationType::Size);
            modalLayer_->SetFillsWindow(true);
        }
        modalLayer_->SetSize(width(), height());
        // Inserting at the window's own index pushes it up by one: with A, modal M and B, i is 1
        // and the order becomes A, layer, M, B.
        AddChildAt(modalLayer_, i);
        return;
    }
}

}  // namespace engine::gui
