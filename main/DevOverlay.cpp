#include "main/DevOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/TextEmitter.h"

namespace wreckcrew {
namespace {

using engine::Color;
using engine::Input;
using engine::KeyCode;
using engine::Rect;
using engine::Vector2;
using RowKind = PanelLayout::RowKind;

constexpr KeyCode kKeys[] = {KeyCode::F2,     KeyCode::Up,       KeyCode::Down,
                             KeyCode::PageUp, KeyCode::PageDown, KeyCode::Return};
constexpr float kTextSize = 12;
constexpr Color kPanel{0.03f, 0.04f, 0.06f, 0.78f};
constexpr Color kHighlight{0.25f, 0.45f, 0.9f, 0.5f};
constexpr Color kText{0.93f, 0.93f, 0.93f, 1};
constexpr Color kHeading{1.0f, 0.82f, 0.35f, 1};
constexpr Color kSwitchOn{0.45f, 1.0f, 0.45f, 1};
constexpr Color kInactive{0.55f, 0.55f, 0.58f, 1};

engine::text::TextFormat OverlayFormat() {
    engine::text::TextFormat f;
    f.size = kTextSize;
    f.color = kText;
    return f;
}

}  // namespace

// No text has been measured yet, so the panel starts at its widest; the first Draw while shown
// narrows it to its text.
DevOverlay::DevOverlay(Vector2 windowSize)
    : window_(windowSize), panelWidth_(PanelLayout::MaxWidth(windowSize.x)), lines_(OverlayFormat()) {}

// The order matters: the switches are collected from the rebuilt tree, and Arrange needs the
// counts of both. The selection is then cut to the items that remain; with no items it becomes -1,
// which means none.
void DevOverlay::Refresh() {
    tree_.Rebuild(engine::Runtime::inst().activeScene());
    switches_.Collect(tree_);
    Arrange();
    selection_ = std::min(selection_, itemCount() - 1);
}

void DevOverlay::Arrange() {
    layout_.Arrange(window_.y, static_cast<int>(switches().size()), static_cast<int>(tree_.rows().size()),
                    treeShown_, scroll_);
}

// Rows of a hidden tree do not count, which keeps the selection off them: 3 switches and 40 tree
// rows make 43 items with the tree shown and 3 with it hidden.
int DevOverlay::itemCount() const {
    return static_cast<int>(switches().size()) + (treeShown_ ? static_cast<int>(tree_.rows().size()) : 0);
}

bool DevOverlay::FlipSwitch(size_t index) {
    return switches_.Flip(index);
}

void DevOverlay::Update(float unscaledDelta) {
    stats_.Add(unscaledDelta);
    // F1 is tested before the hidden check, since it must also work to bring the panel back. The
    // frame statistics above are fed even while hidden, so the figures are current when it
    // reappears.
    if (Input::GetKeyDown(KeyCode::F1)) shown_ = !shown_;
    if (!shown_) return;
    const bool touched =
        std::any_of(Input::touches().begin(), Input::touches().end(),
                    [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
    const bool clicked = touched || Input::GetMouseButtonDown(0);
    if (!clicked && std::none_of(std::begin(kKeys), std::end(kKeys), Input::GetKeyDown)) return;
    // Only now: reading a level's thousands of objects is the costly part, and most frames have no input.
    if (Input::GetKeyDown(KeyCode::F2)) treeShown_ = !treeShown_;
    // Runs after the F2 toggle, so the layout already has the new tree state, and before the other
    // keys, so they act on current rows and a selection within range.
    Refresh();
    if (Input::GetKeyDown(KeyCode::Down)) MoveSelection(1);
    if (Input::GetKeyDown(KeyCode::Up)) MoveSelection(-1);
    if (Input::GetKeyDown(KeyCode::PageDown)) ScrollPages(1);
    if (Input::GetKeyDown(KeyCode::PageUp)) ScrollPages(-1);
    if (Input::GetKeyDown(KeyCode::Return)) ActivateSelection();
    // The window reports a mouse press as finger 0 too; take the touches when there are any.
    if (touched) {
        for (const engine::Touch& t : Input::touches())
            if (t.phase == engine::TouchPhase::Began) Click(ToWindow(t.position));
    } else if (clicked) {
        // Reached only when no touch began this frame. Handling a press both as a touch and as a
        // mouse click would flip a switch twice and leave it as it was.
        Click(ToWindow(Input::mousePosition()));
    }
}

void DevOverlay::MoveSelection(int by) {
    const int items = itemCount();
    if (items == 0) return;
    // With nothing selected (-1), Down gives 0, and Up gives -2, which is clamped to 0, so either
    // key starts at the first item. There is no wrapping at the ends.
    selection_ = std::clamp(selection_ + by, 0, items - 1);
    KeepSelectionInView();
}

void DevOverlay::ScrollPages(int pages) {
    if (!treeShown_) return;
    const int by = pages * layout_.treeCapacity();
    scroll_ += by;
    Arrange();
    // A selected tree row travels with the page, so that the next arrow key does not jump back.
    const int switchCount = static_cast<int>(switches().size());
    // The lower bound keeps the selection from sliding into the switches. With 3 switches, 50 tree
    // rows and a page of 20, PageDown moves item 5 to 25, and item 45 to 52, the last one.
    if (selection_ >= switchCount) selection_ = std::clamp(selection_ + by, switchCount, itemCount() - 1);
}

// Scrolls just far enough to show the selected tree row. With 20 rows on show from row 0,
// selecting row 20 sets the scroll to 1, so rows 1 to 20 are shown. A selected switch gives a
// negative tree row and needs no scrolling.
void DevOverlay::KeepSelectionInView() {
    const int treeRow = selection_ - static_cast<int>(switches().size());
    if (treeRow < 0) return;
    if (treeRow < scroll_) scroll_ = treeRow;
    if (treeRow >= scroll_ + layout_.treeCapacity()) scroll_ = treeRow - layout_.treeCapacity() + 1;
    Arrange();
}

// Return on a tree row, or with nothing selected, does nothing, because only indexes below the
// switch count are flipped.
void DevOverlay::ActivateSelection() {
    if (selection_ >= 0 && selection_ < static_cast<int>(switches().size()))
        FlipSwitch(static_cast<size_t>(selection_));
}

void DevOverlay::Click(Vector2 windowPos) {
    const int row = layout_.RowAt(windowPos, panelWidth_);
    if (row < 0) return;
    const PanelLayout::Row r = layout_.RowOf(row);
    switch (r.kind) {
        case RowKind::Switch:
            selection_ = r.index;
            FlipSwitch(static_cast<size_t>(r.index));
            break;
        case RowKind::Tree:
            selection_ = static_cast<int>(switches().size()) + r.index;
            break;
        case RowKind::TreeHeading:
            // Touch screens have no F2.
            treeShown_ = !treeShown_;
            Arrange();
            // Hiding the tree while one of its rows is selected moves the selection to the last
            // switch, or to -1 when there are no switches.
            selection_ = std::min(selection_, itemCount() - 1);
            break;
        default:
            break;
    }
}

Vector2 DevOverlay::ToWindow(Vector2 inputPos) const {
    // Input: drawable pixels from the bottom left; the overlay: window pixels from the top left.
    const float sw = static_cast<float>(engine::Screen::width());
    const float sh = static_cast<float>(engine::Screen::height());
    // Scales by window over drawable size and turns y round. With a 540x960 window on 1080x1920
    // drawable pixels, input (540, 1919) becomes (270, 0), the top edge. The -1 is there because
    // the topmost pixel row is sh - 1, not sh.
    return {inputPos.x * window_.x / sw, (sh - 1 - inputPos.y) * window_.y / sh};
}

// Leaves the row's words in text_, which the next call overwrites, so the caller must lay them out
// before asking for another row. snprintf cuts a long scene name to fit format_ instead of
// overrunning it.
void DevOverlay::RowText(int row, Color& color) {
    const PanelLayout::Row r = layout_.RowOf(row);
    color = kText;
    auto& rt = engine::Runtime::inst();
    switch (r.kind) {
        case RowKind::Stats:
            if (r.index == 0)
                std::snprintf(format_.data(), format_.size(), "%.1f ms  %.0f fps", stats_.averageMs(),
                              stats_.fps());
            else if (r.index == 1)
                std::snprintf(format_.data(), format_.size(), "%zu objects  %zu components",
                              rt.liveObjectCount(), rt.liveComponentCount());
            else
                std::snprintf(format_.data(), format_.size(), "scene %s", rt.activeScene().name().c_str());
            text_.assign(format_.data());
            break;
        case RowKind::SwitchHeading:
            color = kHeading;
            text_.assign(switches().empty() ? "no development switches" : "switches (Return or click flips)");
            break;
        case RowKind::Switch: {
            const DevSwitch& s = switches()[static_cast<size_t>(r.index)];
            // The owner is tested first, so the value is not read once the component is gone; such
            // a switch shows as off.
            const bool on = s.owner && *s.value;
            if (on) color = kSwitchOn;
            text_.assign(on ? "[x] " : "[ ] ");
            text_ += s.name;
            break;
        }
        case RowKind::TreeHeading: {
            color = kHeading;
            // The heading counts from 1 while scroll_ counts from 0: a scroll of 20 with 20
            // visible rows out of 50 reads "tree 21-40 of 50".
            const int total = static_cast<int>(tree_.rows().size());
            if (!treeShown_)
                std::snprintf(format_.data(), format_.size(), "tree of %d objects hidden (F2)", total);
            else if (total == 0)
                std::snprintf(format_.data(), format_.size(), "tree: empty");
            else
                std::snprintf(format_.data(), format_.size(), "tree %d-%d of %d (F2 hides, PageUp/PageDown)",
                              scroll_ + 1, scroll_ + layout_.visibleTreeRows(), total);
            text_.assign(format_.data());
            break;
        }
        case RowKind::Tree: {
            const SceneTree::Row& t = tree_.rows()[static_cast<size_t>(r.index)];
            if (!t.object->activeInHierarchy()) color = kInactive;
            SceneTree::FormatRow(t, text_);
            break;
        }
    }
}

// Works in two passes over the rows. The first lays out the texts and finds the widest, because
// the background must be sized and added before the text that lies on it; the second emits the
// cached lines.
void DevOverlay::Draw(engine::DrawList2D& list, float width, float height) {
    // Stored even while hidden, so that Arrange and ToWindow use the current size as soon as the
    // panel is shown again.
    window_ = {width, height};
    if (!shown_) return;
    Refresh();

    float textWidth = 0;
    for (int row = 0; row < layout_.rowCount(); ++row) {
        Color color;
        RowText(row, color);
        textWidth = std::max(textWidth, lines_.Line(static_cast<size_t>(row), text_, color).width());
    }
    // Text wider than the allowed maximum does not widen the panel further; the clip rectangle
    // below cuts it at the padding.
    panelWidth_ = std::min(textWidth + 2 * PanelLayout::kPadding, PanelLayout::MaxWidth(width));

    const Rect panel = layout_.PanelRect(panelWidth_);
    list.SetState(nullptr, false, false, {}, false);
    list.AddQuad(panel, Rect(0, 0, 1, 1), kPanel.ToRGBA8());
    // Stays -1 when nothing is selected, and a negative row draws no highlight.
    int selectedRow = -1;
    const int switchCount = static_cast<int>(switches().size());
    if (selection_ >= 0 && selection_ < switchCount) selectedRow = layout_.SwitchRow(selection_);
    if (selection_ >= switchCount) selectedRow = layout_.TreeRow(selection_ - switchCount);
    if (selectedRow >= 0)
        list.AddQuad(layout_.RowRect(selectedRow, panelWidth_), Rect(0, 0, 1, 1), kHighlight.ToRGBA8());

    engine::text::TextPlacement at;
    at.clip = true;
    at.clipRect =
        Rect(panel.x + PanelLayout::kPadding, panel.y, panel.width - 2 * PanelLayout::kPadding, panel.height);
    for (int row = 0; row < layout_.rowCount(); ++row) {
        const engine::text::TextLayout& line = lines_.At(static_cast<size_t>(row));
        const Rect r = layout_.RowRect(row, panelWidth_);
        at.origin = {r.x + PanelLayout::kPadding, r.y + (r.height - line.height()) * 0.5f};
        engine::text::TextEmitter::Emit(line, at, list);
    }
}

}  // namespace wreckcrew
