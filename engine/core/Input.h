#pragma once
// Keyboard, pointer and touch state for the current frame, fed by the window (or by tests and bots).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PageUp,
    PageDown,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin at the bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    bool down[static_cast<int>(KeyCode::Count)] = {};
    bool held[static_cast<int>(KeyCode::Count)] = {};
    bool up[static_cast<int>(KeyCode::Count)] = {};
    bool mouseDown[3] = {}, mouseHeld[3] = {}, mouseUp[3] = {};
    Vector2 mouse;
    std::vector<Touch> touches;
    bool multiTouch = true;
};

class Input {
public:
    static bool GetKeyDown(KeyCode k) { return s_.down[Idx(k)]; }
    static bool GetKey(KeyCode k) { return s_.held[Idx(k)]; }
    static bool GetKeyUp(KeyCode k) { return s_.up[Idx(k)]; }
    static bool GetMouseButtonDown(int b) { return b >= 0 && b < 3 && s_.mouseDown[b]; }
    static bool GetMouseButton(int b) { return b >= 0 && b < 3 && s_.mouseHeld[b]; }
    static bool GetMouseButtonUp(int b) { return b >= 0 && b < 3 && s_.mouseUp[b]; }
    static Vector2 mousePosition() { return s_.mouse; }
    static int touchCount() { return static_cast<int>(s_.touches.size()); }
    static const Touch& GetTouch(int i) { return s_.touches.at(static_cast<size_t>(i)); }
    static const std::vector<Touch>& touches() { return s_.touches; }
    static void setMultiTouchEnabled(bool on) { s_.multiTouch = on; }

    // Feeding side: call BeginFrame once per frame before events of that frame.
    static void BeginFrame();
    static void SetKey(KeyCode k, bool pressed);
    static void SetMouseButton(int b, bool pressed);
    static void SetMousePosition(Vector2 p);
    // Touches: began/moved/ended per finger; with multi-touch off only the first finger is kept.
    static void TouchEvent(int fingerId, Vector2 pos, TouchPhase phase);
    static void Reset();

private:
    static int Idx(KeyCode k) { return static_cast<int>(k); }
    static inline InputState s_{};
};

}  // namespace engine
