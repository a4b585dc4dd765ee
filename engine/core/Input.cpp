/*
 * Turns raw key, mouse and touch events into per-frame state. BeginFrame clears the one-frame
 * flags and ages the touches, then the feeding functions apply the frame's events, passing
 * accepted ones to InputLog first. All of it lives in one static state that Reset replaces.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/InputLog.h"

namespace engine {

// The held arrays are left alone, since a key stays down across frames until its release arrives.
void Input::BeginFrame() {
    std::fill(std::begin(s_.down), std::end(s_.down), false);
    std::fill(std::begin(s_.up), std::end(s_.up), false);
    std::fill(std::begin(s_.mouseDown), std::end(s_.mouseDown), false);
    std::fill(std::begin(s_.mouseUp), std::end(s_.mouseUp), false);
    // Ended touches leave; the others become stationary until they move again.
    std::erase_if(s_.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s_.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetKey(KeyCode k, bool pressed) {
    int i = Idx(k);
    // Key codes end below 60, so the narrowing to uint8_t loses nothing; None, index 0, is neither
    // logged nor stored.
    if (i > 0 && i < static_cast<int>(KeyCode::Count))
        InputLog::Record(InputEventKind::Key, static_cast<uint8_t>(i), pressed ? 1 : 0);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    // Only a change sets a flag, so a repeated press of a held key is no new down. Press and
    // release within one frame leave both down and up set.
    if (pressed && !s_.held[i]) s_.down[i] = true;
    if (!pressed && s_.held[i]) s_.up[i] = true;
    s_.held[i] = pressed;
}

void Input::SetMouseButton(int b, bool pressed) {
    if (b < 0 || b >= 3) return;
    InputLog::Record(InputEventKind::MouseButton, static_cast<uint8_t>(b), pressed ? 1 : 0);
    if (pressed && !s_.mouseHeld[b]) s_.mouseDown[b] = true;
    if (!pressed && s_.mouseHeld[b]) s_.mouseUp[b] = true;
    s_.mouseHeld[b] = pressed;
}

void Input::SetMousePosition(Vector2 p) {
    InputLog::Record(InputEventKind::MousePosition, 0, 0, p.x, p.y);
    s_.mouse = p;
}

void Input::TouchEvent(int fingerId, Vector2 pos, TouchPhase phase) {
    // The log stores the finger in 16 bits, so ids that would not fit are dropped here.
    if (fingerId < INT16_MIN || fingerId > INT16_MAX) return;
    InputLog::Record(InputEventKind::Touch, static_cast<uint8_t>(phase), static_cast<int16_t>(fingerId),
                     pos.x, pos.y);
    auto it = std::find_if(s_.touches.begin(), s_.touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == s_.touches.end()) {
        if (phase != TouchPhase::Began) return;
        // A second finger refused here never enters the list, so its later moves and end are
        // ignored above.
        if (!s_.multiTouch && !s_.touches.empty()) return;
        s_.touches.push_back(Touch{fingerId, pos, {}, TouchPhase::Began});
        return;
    }
    it->deltaPosition = pos - it->position;
    it->position = pos;
    // A move in the frame a touch began keeps Began, so readers do not miss the start; any other
    // phase replaces it.
    if (it->phase != TouchPhase::Began || phase != TouchPhase::Moved) it->phase = phase;
}

void Input::Reset() {
    s_ = InputState{};
}

}  // namespace engine
