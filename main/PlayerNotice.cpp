/*
 * Gathers error lines from the log and draws over the game either a bar, while the preferences
 * hold unsaved changes, or, once fatal_ is set, a panel with the latest errors and a Quit button.
 * The log listener feeds recentErrors_ until fatal_ is set, so the panel keeps the lines that led
 * up to it. Draw stores the size it was given and QuitChosen tests clicks against that size, so a
 * click can be judged only after a Draw. Both take the button from QuitButton, which keeps the
 * drawn and the clickable area the same.
 */
#include "main/PlayerNotice.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/TextEmitter.h"
#include "engine/text/TextLayout.h"

namespace wreckcrew {
namespace {
using engine::Color;
using engine::Rect;

constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.10f, 0.11f, 0.14f, 0.96f};
constexpr Color kBar{0.62f, 0.16f, 0.12f, 0.92f};
constexpr Color kButton{0.85f, 0.33f, 0.16f, 1.0f};
constexpr Color kText{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color kHeading{1.0f, 0.80f, 0.35f, 1.0f};
constexpr float kMargin = 24;
constexpr float kPadding = 16;
// An error line can be long (a path and a JSON place); the panel shows its start.
constexpr size_t kMaxShownBytes = 400;
constexpr size_t kShownErrors = 3;

// The layout is built before it is placed, so callers can read its height() to size the bar and to
// stack or centre text.
engine::text::TextLayout Paragraph(const std::string& text, float size, Color color, float maxWidth,
                                   engine::text::TextAlign align = engine::text::TextAlign::Left) {
    engine::text::TextSpan span;
    span.text = text;
    span.format.size = size;
    span.format.color = color;
    engine::text::LayoutOptions options;
    options.maxWidth = maxWidth;
    options.wordWrap = true;
    options.align = align;
    options.base = span.format;
    return engine::text::TextLayout::Build({span}, options);
}

void Emit(const engine::text::TextLayout& layout, float x, float y, engine::DrawList2D& list) {
    engine::text::TextPlacement at;
    at.origin = {x, y};
    engine::text::TextEmitter::Emit(layout, at, list);
}

void Fill(engine::DrawList2D& list, Rect r, Color c) {
    list.SetState(nullptr, false, false, {}, false);
    list.AddQuad(r, Rect(0, 0, 1, 1), c.ToRGBA8());
}

std::string Shortened(const std::string& text) {
    if (text.size() <= kMaxShownBytes) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first dropped byte is one, the
    // cut moves back to the character's start: a three-byte character at 399 to 401 gives a cut of
    // 399.
    size_t cut = kMaxShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // whole UTF-8 characters
    return text.substr(0, cut) + "…";
}
}  // namespace

PlayerNotice::PlayerNotice() {
    // The lambda holds `this`, so the object must stay at its address until the destructor removes
    // the listener.
    listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error || fatal_) return;
        // The cause usually comes a line or two before the line that gives up.
        recentErrors_.emplace_back(text);
        if (recentErrors_.size() > kShownErrors) recentErrors_.erase(recentErrors_.begin());
    });
}

PlayerNotice::~PlayerNotice() {
    // Left registered, the listener would write into a destroyed object at the next error line.
    engine::Log::RemoveListener(listener_);
}

Rect PlayerNotice::QuitButton(float width, float height) {
    const float w = std::min(200.0f, width - 2 * kMargin);
    // The bottom edge meets the panel's: at a height of 800 the button spans 656 to 712, and the
    // panel in Draw spans 24 to 712. A change to the 64 has to be made in both places.
    return Rect((width - w) * 0.5f, height - kMargin - 64 - 56, w, 56);
}

bool PlayerNotice::QuitChosen() const {
    const float width = drawnSize_.x, height = drawnSize_.y;
    using engine::Input;
    // Either key quits without a click, wherever the mouse is.
    if (Input::GetKeyDown(engine::KeyCode::Return) || Input::GetKeyDown(engine::KeyCode::Escape)) return true;
    if (!Input::GetMouseButtonDown(0)) return false;
    // Input: drawable pixels from the bottom left; the panel: window pixels from the top left.
    const float sw = static_cast<float>(std::max(1, engine::Screen::width()));
    const float sh = static_cast<float>(std::max(1, engine::Screen::height()));
    const engine::Vector2 p = Input::mousePosition();
    // Flips y and scales to window pixels. With a screen 1600 high and a window 800 high, a mouse
    // y of 175 becomes (1600 - 1 - 175) * 800 / 1600 = 712. The floor of 1 on the screen size
    // avoids a division by zero.
    const engine::Vector2 at{p.x * width / sw, (sh - 1 - p.y) * height / sh};
    const Rect b = QuitButton(width, height);
    return at.x >= b.x && at.x <= b.x + b.width && at.y >= b.y && at.y <= b.y + b.height;
}

void PlayerNotice::Draw(engine::DrawList2D& list, float width, float height) {
    drawnSize_ = {width, height};
    // The floor of 40 keeps the wrap width positive in a very narrow window.
    const float inner = std::max(40.0f, width - 2 * (kMargin + kPadding));
    if (!fatal_) {
        if (!engine::PlayerPrefs::HasUnsavedChanges()) return;
        const auto line = Paragraph("Progress could not be saved. The game keeps trying; see the log.", 16,
                                    kText, inner, engine::text::TextAlign::Center);
        // The bar's height follows the text, so it grows when a narrow window wraps the message.
        Fill(list, Rect(0, 0, width, line.height() + 2 * kPadding), kBar);
        Emit(line, kMargin + kPadding, kPadding, list);
        return;
    }
    // Drawn back to front: shade, panel, texts, then the button and its label.
    Fill(list, Rect(0, 0, width, height), kShade);
    const Rect panel(kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin - 64);
    Fill(list, panel, kPanel);
    const auto heading = Paragraph("The game's data is damaged and it cannot go on.", 22, kHeading, inner);
    Emit(heading, panel.x + kPadding, panel.y + kPadding, list);
    std::string shown;
    for (const std::string& line : recentErrors_) shown += Shortened(line) + "\n\n";
    const auto detail = Paragraph(shown, 14, kText, inner);
    Emit(detail, panel.x + kPadding, panel.y + 2 * kPadding + heading.height(), list);
    const Rect button = QuitButton(width, height);
    Fill(list, button, kButton);
    const auto quit = Paragraph("Quit", 22, kText, button.width, engine::text::TextAlign::Center);
    // The layout centres the label across only; the offset centres it downwards, so a label 26
    // high in the 56 high button starts 15 below its top.
    Emit(quit, button.x, button.y + (button.height - quit.height()) * 0.5f, list);
}

}  // namespace wreckcrew
