/*
 * Maps between panel rows, their contents and window pixels. Arrange must run first, as the other
 * methods use the counts and scroll it stores.
 */
#include "main/dev/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace wreckcrew {

void PanelLayout::Arrange(float windowHeight, int switchCount, int treeRows, bool treeShown, int& scroll) {
    switchCount_ = switchCount;
    const int fitting =
        static_cast<int>(std::floor((windowHeight * kMaxHeightShare - 2 * kPadding) / kLineHeight));
    // At height 1000, 37 lines fit; 3 statistics rows, 2 headings and 4 switches leave 28 for the
    // tree. With 100 tree rows a scroll of 90 then becomes 72. In a low window the one guaranteed
    // row may exceed the height share.
    treeCapacity_ = std::max(1, fitting - (kStatsRows + 2 + switchCount));
    scroll = std::clamp(scroll, 0, std::max(0, treeRows - treeCapacity_));
    scroll_ = scroll;
    visibleTree_ = treeShown ? std::min(treeCapacity_, treeRows - scroll) : 0;
}

// Does no range check; pass a row below rowCount(). With 4 switches and scroll 72, row 10 is tree
// row 73, and TreeRow(73) gives 10 back.
PanelLayout::Row PanelLayout::RowOf(int row) const {
    if (row < kStatsRows) return {RowKind::Stats, row};
    row -= kStatsRows;
    if (row == 0) return {RowKind::SwitchHeading, 0};
    if (row <= switchCount_) return {RowKind::Switch, row - 1};
    row -= switchCount_ + 1;
    if (row == 0) return {RowKind::TreeHeading, 0};
    return {RowKind::Tree, scroll_ + row - 1};
}

int PanelLayout::TreeRow(int treeRow) const {
    const int k = treeRow - scroll_;
    if (k < 0 || k >= visibleTree_) return -1;
    return kStatsRows + 2 + switchCount_ + k;
}

engine::Rect PanelLayout::PanelRect(float width) const {
    return {kMargin, kMargin, width, static_cast<float>(rowCount()) * kLineHeight + 2 * kPadding};
}

engine::Rect PanelLayout::RowRect(int row, float width) const {
    return {kMargin, kMargin + kPadding + static_cast<float>(row) * kLineHeight, width, kLineHeight};
}

int PanelLayout::RowAt(engine::Vector2 p, float width) const {
    if (!PanelRect(width).Contains(p)) return -1;
    // floor matters in the top padding: y = 10 gives -0.24, which a plain cast would turn into row
    // 0 instead of -1.
    const int row = static_cast<int>(std::floor((p.y - kMargin - kPadding) / kLineHeight));
    return row >= 0 && row < rowCount() ? row : -1;
}

}  // namespace wreckcrew
