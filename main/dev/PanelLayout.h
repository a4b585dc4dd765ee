#pragma once
// Where the development overlay's rows go, in window pixels from the top-left corner: the statistics,
// the switches under their heading, then the tree's heading and as much of the tree as fits in the
// panel's share of the window height. Shared by drawing and by hit-testing clicks.
#include "engine/core/Math.h"

namespace wreckcrew {

class PanelLayout {
public:
    static constexpr float kMargin = 8;   // window edge to panel
    static constexpr float kPadding = 6;  // panel edge to text
    static constexpr float kLineHeight = 17;
    static constexpr float kMaxHeightShare = 0.65f;
    static constexpr float kMaxWidthShare = 0.8f;
    static constexpr int kStatsRows = 3;

    enum class RowKind { Stats, SwitchHeading, Switch, TreeHeading, Tree };
    struct Row {
        RowKind kind = RowKind::Stats;
        int index = 0;  // the statistics line, the switch, or the tree row (counted from the tree's top)
    };

    // Lays out the rows for a window `windowHeight` high and clamps `scroll` (the first tree row shown).
    void Arrange(float windowHeight, int switchCount, int treeRows, bool treeShown, int& scroll);

    // Tree rows that fit in the panel (at least one).
    int treeCapacity() const { return treeCapacity_; }
    int visibleTreeRows() const { return visibleTree_; }
    int rowCount() const { return kStatsRows + 2 + switchCount_ + visibleTree_; }
    Row RowOf(int row) const;
    int SwitchRow(int switchIndex) const { return kStatsRows + 1 + switchIndex; }
    // The panel row showing tree row `treeRow`; -1 when it is scrolled out of view or the tree is hidden.
    int TreeRow(int treeRow) const;

    // The widest panel for a window `windowWidth` wide; longer lines are cut off.
    static float MaxWidth(float windowWidth) { return windowWidth * kMaxWidthShare; }
    engine::Rect PanelRect(float width) const;
    engine::Rect RowRect(int row, float width) const;
    // The row under `p` in a panel `width` wide; -1 when none.
    int RowAt(engine::Vector2 p, float width) const;

private:
    int switchCount_ = 0;
    int treeCapacity_ = 1;
    int visibleTree_ = 0;
    int scroll_ = 0;
};

}  // namespace wreckcrew
