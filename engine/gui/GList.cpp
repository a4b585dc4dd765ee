/*
 * Arranges its visible children in a column, a row or wrapping lines, and tracks which are
 * selected. Changes to layout settings or to a child's bounds run Layout again, which also tells
 * the scroll pane to measure the content anew. Clicks on items arrive through HandleTouch, which
 * updates the selection before telling the onClickItem listeners. selected_ holds plain pointers,
 * so entries must be dropped when items leave.
 */
#include "engine/gui/GList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gui/GButton.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui {

GList::GList() {
    // Touches in the gaps between items land on the list itself, so a drag can start there too.
    SetOpaque(true);
}

void GList::SetLayout(ListLayoutType t) {
    layout_ = t;
    Layout();
}
void GList::SetLineGap(float g) {
    lineGap_ = g;
    Layout();
}
void GList::SetColumnGap(float g) {
    columnGap_ = g;
    Layout();
}
void GList::SetLineItemCount(int n) {
    lineItemCount_ = std::max(0, n);
    Layout();
}
void GList::SetAutoResizeItem(bool on) {
    autoResizeItem_ = on;
    Layout();
}

// Creates a new object on each call; returns null with a warning when that fails.
GObject* GList::AddItemFromPool(const std::string& url) {
    const std::string key = ItemUrl(url);
    std::shared_ptr<GObject> item = UIPackage::CreateObjectFromURL(key);
    if (!item) {
        Log::Warning("UI list \"", name(), "\": cannot create an item from \"", key, "\"");
        return nullptr;
    }
    return AddChild(std::move(item));
}

bool GList::IsSelected(int index) const {
    const GObject* item = GetChildAt(index).get();
    return item && std::find(selected_.begin(), selected_.end(), item) != selected_.end();
}

void GList::Select(int index, bool on) {
    std::shared_ptr<GObject> item = GetChildAt(index);
    if (!item) return;
    // Erasing first keeps an item from being listed twice when it is selected again.
    std::erase(selected_, item.get());
    if (on) selected_.push_back(item.get());
    if (auto b = item->As<GButton>()) {
        // SetSelected ignores Common buttons, so the mode has to change first.
        if (b->mode() == ButtonMode::Common) b->SetMode(ButtonMode::Radio);
        b->SetSelected(on);
    }
}

// Returns the lowest selected index, not the latest selection.
int GList::selectedIndex() const {
    for (int i = 0; i < numChildren(); ++i)
        if (IsSelected(i)) return i;
    return -1;
}

void GList::AddSelection(int index, bool scrollItToView) {
    if (selectionMode == ListSelectionMode::None || index < 0 || index >= numChildren()) return;
    if (selectionMode == ListSelectionMode::Single) ClearSelection();
    Select(index, true);
    if (scrollItToView && scrollPane()) scrollPane()->ScrollToView(*GetChildAt(index));
}

void GList::ClearSelection() {
    for (int i = 0; i < numChildren(); ++i)
        if (IsSelected(i)) Select(i, false);
    // Drops entries whose items are no longer children, which the loop cannot reach.
    selected_.clear();
}

void GList::Layout() {
    // Moving or resizing an item reports back through ChildBoundsChanged, which would start the
    // layout again from inside itself.
    if (laying_) return;
    laying_ = true;
    // Entries are only compared here, not dereferenced, as a removed item may already be gone.
    std::erase_if(selected_, [this](const GObject* o) { return GetChildIndex(o) < 0; });
    const float viewW = width(), viewH = height();
    float x = 0, y = 0, lineSize = 0;
    int inLine = 0;
    for (const auto& item : children_) {
        // Hidden items take up no space and no gap.
        if (!item->visible()) continue;
        switch (layout_) {
            case ListLayoutType::SingleColumn:
                if (autoResizeItem_) item->SetWidth(viewW);
                item->SetXY(0, y);
                y += item->actualHeight() + lineGap_;
                break;
            case ListLayoutType::SingleRow:
                if (autoResizeItem_) item->SetHeight(viewH);
                item->SetXY(x, 0);
                x += item->actualWidth() + columnGap_;
                break;
            case ListLayoutType::FlowHorizontal:
                // A set item count decides the wrap; otherwise the width does. With a view of 300,
                // items of 140 and a gap of 10, the second ends at 290 and stays, while the third
                // would end at 440 and wraps. The inLine test gives an item wider than the view a
                // line of its own without leaving an empty one before it.
                if (inLine > 0 &&
                    (lineItemCount_ > 0 ? inLine >= lineItemCount_ : x + item->actualWidth() > viewW)) {
                    x = 0, y += lineSize + lineGap_, lineSize = 0, inLine = 0;
                }
                item->SetXY(x, y);
                x += item->actualWidth() + columnGap_;
                // The next line starts below the tallest item of this one.
                lineSize = std::max(lineSize, item->actualHeight());
                ++inLine;
                break;
            case ListLayoutType::FlowVertical:
                // The same rule turned on its side: items run down, and a full column moves x on
                // by its widest item.
                if (inLine > 0 &&
                    (lineItemCount_ > 0 ? inLine >= lineItemCount_ : y + item->actualHeight() > viewH)) {
                    y = 0, x += lineSize + columnGap_, lineSize = 0, inLine = 0;
                }
                item->SetXY(x, y);
                y += item->actualHeight() + lineGap_;
                lineSize = std::max(lineSize, item->actualWidth());
                ++inLine;
                break;
        }
    }
    laying_ = false;
    if (scrollPane()) scrollPane()->SetContentDirty();
}

void GList::ChildBoundsChanged(GObject& child) {
    GComponent::ChildBoundsChanged(child);
    Layout();
}

void GList::HandleTouch(TouchEventType type, EventContext& ctx) {
    GComponent::HandleTouch(type, ctx);
    if (type != TouchEventType::Click) return;
    // The item is the child of the list that the click came through.
    GObject* item = ctx.initiator;
    while (item && item->parent() != this) item = item->parent();
    // A click on the empty area starts at the list itself, so the walk up finds no item.
    if (!item) return;
    const int index = GetChildIndex(item);
    if (selectionMode == ListSelectionMode::Multiple)
        Select(index, !IsSelected(index));
    else if (selectionMode == ListSelectionMode::Single)
        AddSelection(index);
    EventContext c;
    c.sender = this;
    c.initiator = ctx.initiator;
    c.inputEvent = ctx.inputEvent;
    // Stored as GObject*, the exact type a listener has to name in its any_cast.
    c.data = item;
    onClickItem.Call(c);
}

void GList::Dispose() {
    if (isDisposed()) return;
    // Cleared before the base class releases the items these pointers refer to.
    selected_.clear();
    GComponent::Dispose();
}

}  // namespace engine::gui
