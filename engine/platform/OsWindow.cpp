/*
 * Opens the game's SDL window with its GL context and turns SDL's events into the engine's input.
 * Create brings up video once per process, sizes the window to the display and then makes the
 * context; PollEvents, run once a frame, passes each event to Handle. Mouse and touch share one
 * set of finger ids, kept in mouseTouch_ and fingers_, and losing the focus cancels them all.
 * Positions leave here in drawable pixels with y counted from the bottom, while SDL reports them
 * from the top.
 */
#include "engine/platform/OsWindow.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/GLDriverWarmUp.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/WindowGLContext.h"

namespace engine {

namespace {

// Letters, digits and function keys map by their distance from the first of their range, so
// KeyCode must keep each of these runs consecutive: SDLK_c becomes KeyCode::A + 2. A key not
// listed gives None.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back button, as phones report it
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            return KeyCode::None;
    }
}

// SDL numbers buttons left 1, middle 2, right 3; the game reads left 0, right 1, middle 2.
int ToMouseButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The game's icon (the PNG the desktop's icon theme also gets); a window without one keeps SDL's.
void SetIcon(SDL_Window* window, const std::filesystem::path& png) {
    if (png.empty()) return;
    std::ifstream in(png, std::ios::binary);
    // A file that cannot be opened leaves the bytes empty, which the warning below reports as "not
    // found" in place of the decoder's reason.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto image = ImageDecoder::Decode(bytes, why);
    if (!image) {
        Log::Warning("window icon ", png.string(), ": ", bytes.empty() ? "not found" : why);
        return;
    }
    // The surface borrows the decoded pixels, so the image must outlive it. SDL keeps its own copy
    // of the icon, which is why the surface can be freed right after it is set.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                        image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

// SDL video and its GL library stay up for the rest of the process once a window was made: taking them
// down terminates the EGL or GLX display, on which Mesa leaks its driver's allocations.
bool HoldVideo(std::string& why) {
    // Set only after both steps below succeed, so a later Create tries again after a failure.
    static bool held = false;
    if (held) return true;
    // A window goes on a real display: when the display named does not answer, SDL would quietly take
    // its offscreen driver instead. An explicit SDL_VIDEODRIVER still wins.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display for a window: ") + SDL_GetError();
        return false;
    }
    // Waits for the helper thread, so that SDL's own load of the GL library finds the warm-up's
    // work finished and does not run beside it.
    GLDriverWarmUp::Finish();
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        why = std::string("no OpenGL library for a window: ") + SDL_GetError();
        // Undoes the start of video above, so that the next attempt begins from the same state.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    held = true;
    return true;
}

}  // namespace

void OsWindow::LeaveComposeTableUnread() {
    // libX11 takes its compose table from the file this variable names, and an empty one leaves
    // nothing to parse. It has to be set before SDL opens the X input method. The last argument,
    // 0, keeps a value the user has already set.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

// Shrinks to fit with the proportions kept and never enlarges. 800x1600 in a room of 1920x1000 has
// the ratios 2.4 and 0.625; the smaller one gives 500x1000.
WindowSize FitWindowInside(WindowSize wanted, WindowSize room) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    // A room without area, as when borders take up all of it, would give a zero or negative scale;
    // the wanted size is returned unchanged.
    if (room.width < 1 || room.height < 1) return wanted;
    const double scale = std::min(static_cast<double>(room.width) / wanted.width,
                                  static_cast<double>(room.height) / wanted.height);
    // Truncation could bring a very narrow side down to 0, which is no valid window size.
    return {std::max(static_cast<int>(wanted.width * scale), 1),
            std::max(static_cast<int>(wanted.height * scale), 1)};
}

// Returns null on failure, with the reason in `error` if the caller passed one. A half-built
// window is cleaned up by the destructor, which copes with a missing context or window.
std::unique_ptr<OsWindow> OsWindow::Create(const OsWindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (options.width < 1 || options.height < 1) return fail("window size must be positive");
    // Touch and mouse are fed separately; SDL's synthetic copies of one as the other would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    std::string why;
    if (!HoldVideo(why)) return fail(why);
    std::unique_ptr<OsWindow> w(new OsWindow());
    // SDL chooses the window's pixel format from the GL attributes at creation, so they must be
    // requested before SDL_CreateWindow.
    WindowGLContext::RequestAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    WindowSize size{options.width, options.height};
    SDL_Rect usable{};
    // A first estimate on display 0, before the window's own display and frame are known;
    // FitToUsableArea corrects it for a visible window. If the bounds cannot be read, the size
    // asked for is used.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindowInside(size, {usable.w, usable.h});
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, flags);
    if (!w->window_) return fail(std::string("window could not be created: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(w->window_, 90, 160);
    // requested_ keeps the size asked for, not the shrunk one, because every later fit starts from
    // it.
    w->windowed_ = w->requested_ = {options.width, options.height};
    if (!options.hidden) {
        w->FitToUsableArea();
        // Zero means that no refit is pending, so a deadline that wraps round to 0 is raised to 1.
        w->refitUntil_ = std::max<Uint32>(SDL_GetTicks() + kRefitMilliseconds, 1);
    }
    if (options.fullscreen) w->SetFullscreen(true);
    SetIcon(w->window_, options.icon);
    w->context_ = WindowGLContext::Create(w->window_, options.vsync, &why);
    if (!w->context_) return fail(why);
    Log::Info("OsWindow ", options.width, "x", options.height, ": ", w->context_->description());
    return w;
}

OsWindow::~OsWindow() {
    // The context was made on this window and has to go before it.
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

GLContext& OsWindow::context() {
    return *context_;
}

void OsWindow::Present() {
    context_->Present();
}

// In window units, which on a high-density display can be fewer than the pixels drawableWidth
// reports.
int OsWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int OsWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int OsWindow::drawableWidth() const {
    return context_->target().width;
}

int OsWindow::drawableHeight() const {
    return context_->target().height;
}

// Sizes and centres the window so that its frame fits the usable area too. With 1920x1040 usable
// at 0,0 and a title bar of 40, the room is 1920x1000; a requested 800x1600 becomes 500x1000,
// placed at x 710 and y 40. Without known bounds nothing changes.
void OsWindow::FitToUsableArea() {
    SDL_Rect usable{};
    // The index is negative when SDL cannot tell the display; the first one is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    const WindowSize room{usable.w - left - right, usable.h - top - bottom};
    // Fitting from requested_ and not from the current size keeps repeated calls from shrinking
    // the window step by step.
    const WindowSize fitted = FitWindowInside(requested_, room);
    if (fitted.width != width() || fitted.height != height())
        SDL_SetWindowSize(window_, fitted.width, fitted.height);
    windowed_ = fitted;
    // The position is that of the content, not the frame, so the left and top borders are added to
    // keep the frame inside the area.
    SDL_SetWindowPosition(window_, usable.x + left + std::max(room.width - fitted.width, 0) / 2,
                          usable.y + top + std::max(room.height - fitted.height, 0) / 2);
}

bool OsWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Does nothing when the window is already in the wanted state. The callback runs only after a
// switch that worked; a failed one is logged and leaves the window as it was.
void OsWindow::SetFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("OsWindow: fullscreen could not be switched ", on ? "on" : "off", ": ", SDL_GetError());
        return;
    }
    Log::Info("OsWindow: fullscreen ", on ? "on" : "off");
    if (onFullscreenChanged) onFullscreenChanged(on);
}

// Returns true for the release and the repeats of the shortcut as well, so that Handle keeps them
// from the game's input. Only the first press switches: holding F11 down toggles once.
bool OsWindow::HandleFullscreenKey(const SDL_Event& e) {
    const SDL_Keycode k = e.key.keysym.sym;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (k != SDLK_F11 && !(alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) return false;
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) SetFullscreen(!fullscreen());
    return true;
}

void OsWindow::PollEvents() {
    // Comes before the events are read, so that what they report belongs to the new frame.
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // A window manager frames the window a little after it showed (without one the frame stays
    // zero): fit it again once, frame included.
    if (refitUntil_ && !fullscreen()) {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
        if (top + left + bottom + right > 0) FitToUsableArea();
        // The refit ends with the first frame seen or once the deadline passes. SDL_TICKS_PASSED
        // compares correctly across the wrap of the tick counter.
        if (top + left + bottom + right > 0 || SDL_TICKS_PASSED(SDL_GetTicks(), refitUntil_)) refitUntil_ = 0;
    }
}

// Scales window units to drawable pixels and turns y upside down. In an 800x600 window with a
// 1600x1200 target, (100, 0) becomes (200, 1199). The clamp keeps a point at or below the lower
// edge from going negative. A side of 0 uses scale 1 to avoid dividing by it.
Vector2 OsWindow::ToInput(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    RenderTarget t = context_->target();
    float sx = ww > 0 ? static_cast<float>(t.width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(t.height) / static_cast<float>(wh) : 1.0f;
    return {x * sx, std::max(static_cast<float>(t.height) - 1.0f - y * sy, 0.0f)};
}

// Maps SDL's finger id to a small one that stays the same while the finger is down. With the mouse
// holding 0 and a finger holding 1, the next finger gets 2; once finger 1 lifts, its id is free
// for the next.
int OsWindow::InputFinger(int64_t sdlFinger, bool assign) {
    for (auto& [sdl, id] : fingers_)
        if (sdl == sdlFinger) return id;
    // Only a finger-down may assign an id. A move or release of an unknown finger, such as one
    // cancelled by CancelPointers, gives -1 and is dropped by Handle.
    if (!assign) return -1;
    // The lowest id that neither the mouse nor another finger holds.
    auto taken = [&](int id) {
        return (id == 0 && mouseTouch_) ||
               std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

void OsWindow::ReleaseFinger(int64_t sdlFinger) {
    std::erase_if(fingers_, [&](const auto& f) { return f.first == sdlFinger; });
}

// Ends every press in progress: the mouse's touch, the three buttons ToMouseButton can name, and
// each active touch that belongs to a real finger, at its last position.
void OsWindow::CancelPointers() {
    if (mouseTouch_) Input::TouchEvent(0, mouse_, TouchPhase::Canceled);
    mouseTouch_ = false;
    for (int b = 0; b < 3; ++b) Input::SetMouseButton(b, false);
    for (const Touch& t : Input::touches())
        if (std::any_of(fingers_.begin(), fingers_.end(),
                        [&](const auto& f) { return f.second == t.fingerId; }))
            Input::TouchEvent(t.fingerId, t.position, TouchPhase::Canceled);
    // With the ids forgotten and mouseTouch_ cleared, a late move or release sends no touch event
    // after its Canceled.
    fingers_.clear();
}

void OsWindow::SetFocused(bool focused) {
    // Several events can report the same change, as when minimising also takes the focus; only the
    // first has an effect. The pointers are cancelled before the callback, so it finds them
    // released.
    if (focused == focused_) return;
    focused_ = focused;
    // A button held while the focus leaves never reports its release.
    if (!focused) CancelPointers();
    if (onFocusChanged) onFocusChanged(focused);
}

void OsWindow::Handle(const SDL_Event& e) {
    // With feedsInput off, everything but a quit request is dropped here, focus and resize events
    // included.
    if (!feedsInput && e.type != SDL_QUIT) return;
    switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            if (onQuit) onQuit();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            SetFocused(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            // A minimised window may keep its focus on some desktops; it is in the background all the same.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // A fullscreen size is not remembered, so windowed_ still holds the last size the
                // window had on the desktop. The event gives window units, whereas onResize gets
                // the target's pixels.
                if (!fullscreen()) windowed_ = {e.window.data1, e.window.data2};
                if (onResize) {
                    RenderTarget t = context_->target();
                    onResize(t.width, t.height);
                }
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (HandleFullscreenKey(e)) break;
            // Repeats of a held key are left out, so a key reports one press and one release.
            if (e.key.repeat == 0) Input::SetKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Motion SDL made up from a touch carries this id; the finger events already deliver
            // it.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = ToInput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::SetMousePosition(mouse_);
            if (mouseTouch_) Input::TouchEvent(0, mouse_, TouchPhase::Moved);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            int b = ToMouseButton(e.button.button);
            mouse_ = ToInput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::SetMousePosition(mouse_);
            Input::SetMouseButton(b, down);
            // Only the left button doubles as a touch; the others end here as plain mouse buttons.
            if (b != 0) break;
            // The mouse is finger 0 unless a real finger already holds that id.
            if (down && !mouseTouch_ &&
                std::none_of(fingers_.begin(), fingers_.end(), [](const auto& f) { return f.second == 0; })) {
                mouseTouch_ = true;
                Input::TouchEvent(0, mouse_, TouchPhase::Began);
            } else if (!down && mouseTouch_) {
                // The release ends a touch only if the press began one. If a finger held id 0 at
                // the press, mouseTouch_ stayed false and neither event is sent.
                mouseTouch_ = false;
                Input::TouchEvent(0, mouse_, TouchPhase::Ended);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            RenderTarget t = context_->target();
            // SDL gives finger positions as fractions from the top left corner. On a 1600x1200
            // target, (0.25, 0.25) becomes (400, 900).
            Vector2 pos{e.tfinger.x * static_cast<float>(t.width),
                        (1.0f - e.tfinger.y) * static_cast<float>(t.height)};
            int id = InputFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            Input::TouchEvent(id, pos, phase);
            // The id is given up only after Ended has gone out under it; from then on another
            // finger or the mouse may take it.
            if (phase == TouchPhase::Ended) ReleaseFinger(e.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
