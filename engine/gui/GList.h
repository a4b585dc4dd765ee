#pragma once
// A component that lays its children out as items: one column, one row, or rows (columns) that wrap
// at its width (height). Items come from an address (the default item) through a pool, and a renderer
// fills them in; a click on an item selects it and tells the item listeners (data: the item, GObject*).
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GComponent.h"
#include "engine/gui/ListTypes.h"

namespace engine::gui {

class GList : public GComponent {
public:
    GList();

    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    void SetLayout(ListLayoutType t);
    void SetLineGap(float g);
    void SetColumnGap(float g);
    // Items per row (FlowHorizontal) or column (FlowVertical); 0: as many as fit.
    int lineItemCount() const { return lineItemCount_; }
    void SetLineItemCount(int n);
    // Items of a single column take the list's width (of a single row: its height).
    bool autoResizeItem() const { return autoResizeItem_; }
    void SetAutoResizeItem(bool on);
    ListSelectionMode selectionMode = ListSelectionMode::Single;

    int numItems() const { return numChildren(); }
    // A new item of the address (empty: the default item).
    GObject* AddItemFromPool(const std::string& url = {});

    // -1 when none.
    int selectedIndex() const;
    void AddSelection(int index, bool scrollItToView = false);
    void ClearSelection();

    EventListener onClickItem;

    // Lays the items out now (it happens on every change anyway).
    void Layout();
    void ChildBoundsChanged(GObject& child) override;
    void HandleTouch(TouchEventType type, EventContext& context) override;
    void Dispose() override;

private:
    bool IsSelected(int index) const;
    void Select(int index, bool on);
    std::string ItemUrl(const std::string& url) const { return url.empty() ? defaultItem_ : url; }

    std::string defaultItem_;
    ListLayoutType layout_ = ListLayoutType::SingleColumn;
    float lineGap_ = 0, columnGap_ = 0;
    int lineItemCount_ = 0;
    bool autoResizeItem_ = true, laying_ = false;
    std::vector<const GObject*> selected_;
};

}  // namespace engine::gui
