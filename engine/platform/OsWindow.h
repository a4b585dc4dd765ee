#pragma once
// The game's desktop window (SDL2): portrait, resizable, high-DPI aware, with an OpenGL 3.3 core context.
// It feeds engine::Input from the window's events and reports quit, resize and focus through callbacks.
// F11 and Alt+Enter switch between the window and fullscreen on the desktop's resolution.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GLContext.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowGLContext;

struct OsWindowOptions {
    int width = 540, height = 960;  // in screen coordinates; the drawable may have more pixels
    std::string title = "Wreck Crew";
    std::filesystem::path icon;  // a PNG file; none keeps the system's
    bool vsync = true;
    bool hidden = false;
    bool fullscreen = false;
};

struct WindowSize {
    int width = 0, height = 0;
};

// `wanted` scaled down, keeping its shape, until it fits inside `room` (whole pixels, at least 1×1).
WindowSize FitWindowInside(WindowSize wanted, WindowSize room);

class OsWindow {
public:
    // Null with *error when there is no display or no GL 3.3 context for it.
    static std::unique_ptr<OsWindow> Create(const OsWindowOptions& options = {},
                                            std::string* error = nullptr);
    // The game reads no typed text, so X's input method need not parse the locale's compose table when
    // the video starts (about 9 ms of a start). Call before any other thread starts: it sets the
    // environment, and only where the player has not named a table.
    static void LeaveComposeTableUnread();
    ~OsWindow();
    OsWindow(const OsWindow&) = delete;
    OsWindow& operator=(const OsWindow&) = delete;

    // Starts the input frame (Input::BeginFrame), then feeds every waiting event into Input and the
    // callbacks. Input positions are drawable pixels with the origin at the bottom left; the left mouse
    // button is also touch finger 0.
    void PollEvents();
    void Present();
    GLContext& context();

    int width() const;  // screen coordinates
    int height() const;
    int drawableWidth() const;  // pixels
    int drawableHeight() const;
    bool focused() const { return focused_; }
    bool fullscreen() const;
    void SetFullscreen(bool on);
    // The size the window has, or had before it went fullscreen (screen coordinates).
    WindowSize windowedSize() const { return windowed_; }
    bool quitRequested() const { return quitRequested_; }

    std::function<void()> onQuit;
    std::function<void(int drawableWidth, int drawableHeight)> onResize;
    // False when the window loses focus or the app goes to the background: the game's pause.
    std::function<void(bool focused)> onFocusChanged;
    // Off: every event but the close is dropped (a window that only shows a replay, whose screen and
    // input are the recording's).
    bool feedsInput = true;
    std::function<void(bool fullscreen)> onFullscreenChanged;

private:
    OsWindow() = default;
    void Handle(const SDL_Event& e);
    void SetFocused(bool focused);
    // Shrinks and centres the window, frame included, inside the display's usable area.
    void FitToUsableArea();
    // F11 or Alt+Enter: true when the key was the switch (it then goes no further).
    bool HandleFullscreenKey(const SDL_Event& e);
    void CancelPointers();
    // Window coordinates (origin top left) to Input pixels (origin bottom left).
    Vector2 ToInput(float x, float y) const;
    int InputFinger(int64_t sdlFinger, bool assign);
    void ReleaseFinger(int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowGLContext> context_;
    bool focused_ = true, quitRequested_ = false;
    WindowSize windowed_, requested_;
    // While the window manager may still frame the window (SDL ticks; 0: done).
    static constexpr uint32_t kRefitMilliseconds = 5000;
    uint32_t refitUntil_ = 0;
    bool mouseTouch_ = false;  // finger 0 is held by the left mouse button
    Vector2 mouse_;
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL finger → Input finger id
};

}  // namespace engine
