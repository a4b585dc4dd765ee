#pragma once
// The development overlay of `--dev` runs, in the top-left corner over the game: frame time and fps,
// live object and component counts, the active scene's name, the switches of the level's development
// components and the scene's object tree. F1 shows and hides it, F2 the tree (so does a click on the
// tree's heading); Up/Down move the selection, PageUp/PageDown scroll the tree a page, Return or a click
// flips a switch.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "main/dev/DevSwitchList.h"
#include "main/dev/FrameStats.h"
#include "main/dev/PanelLayout.h"
#include "main/dev/SceneTree.h"
#include "main/dev/TextLineCache.h"

namespace wreckcrew {

class DevOverlay {
public:
    // `windowSize`: the window's size in pixels until the first Draw tells it.
    explicit DevOverlay(engine::Vector2 windowSize);

    // Once per frame, while engine::Input holds the frame's keys and pointers.
    void Update(float unscaledDelta);
    // Appends the panel to `list` (window pixels, origin top left); nothing while hidden.
    void Draw(engine::DrawList2D& list, float width, float height);

    bool shown() const { return shown_; }
    bool treeShown() const { return treeShown_; }

    // Re-reads the active scene's tree and switches (Update and Draw do so while shown).
    void Refresh();
    const SceneTree& tree() const { return tree_; }
    const std::vector<DevSwitch>& switches() const { return switches_.switches(); }
    // False when there is no such switch or its component has gone.
    bool FlipSwitch(size_t index);

    // The selected item: switches first, then the tree's rows; -1: none.
    int selection() const { return selection_; }
    // The first tree row shown.
    int scroll() const { return scroll_; }
    const PanelLayout& layout() const { return layout_; }
    float panelWidth() const { return panelWidth_; }

private:
    void Arrange();
    int itemCount() const;
    void MoveSelection(int by);
    void ScrollPages(int pages);
    void KeepSelectionInView();
    void ActivateSelection();
    void Click(engine::Vector2 windowPos);
    engine::Vector2 ToWindow(engine::Vector2 inputPos) const;
    void RowText(int row, engine::Color& color);

    engine::Vector2 window_;
    float panelWidth_;
    bool shown_ = true;
    bool treeShown_ = true;
    int selection_ = -1;
    int scroll_ = 0;
    FrameStats stats_;
    SceneTree tree_;
    DevSwitchList switches_;
    PanelLayout layout_;
    TextLineCache lines_;
    std::string text_;                // the row being laid out, reused
    std::array<char, 160> format_{};  // figures formatted without allocating
};

}  // namespace wreckcrew
