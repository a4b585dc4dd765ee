/*
 * Checks the window by putting synthetic events into SDL's queue and reading what comes out in
 * Input and in the window's callbacks. Each PollEvents call drains the queue and stands for one
 * frame, so down, held and up states are told apart by polling again. The fixture makes a hidden
 * window per test and resets Input on both sides, because Input is shared by the whole process.
 * FitWindowInside is tested apart, with plain numbers and no window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/platform/OsWindow.h"

namespace engine {
namespace {

// SDL's offscreen video driver gives a real window object and GL context without a display.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must precede Create, because SDL chooses its video driver when the video subsystem
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Input::Reset();
        std::string error;
        OsWindowOptions options;
        options.hidden = true;
        window_ = OsWindow::Create(options, &error);
        // A machine that cannot create the window skips the test instead of failing it.
        if (!window_) GTEST_SKIP() << error;
        window_->PollEvents();  // drop the events of the window's creation
    }
    void TearDown() override { Input::Reset(); }

    // SDL copies the event into its queue, so a caller may alter and push the same one again. The
    // result is 1 when queued, 0 when filtered out and negative on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Key(SDL_Keycode k, bool down) {
        // Zeroing the event leaves the modifier state empty, so a key sent this way is pressed
        // without Alt.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        Push(e);
    }
    // x and y are in SDL's window coordinates, with the origin at the top left, not in drawable
    // pixels.
    static void Button(int x, int y, bool down, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    static void WindowEvent(uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }

    std::unique_ptr<OsWindow> window_;
};

TEST_F(WindowTest, IsPortraitWithinTheDisplayWithAGlContextOfItsDrawableSize) {
    // 540×960 asked; a display too low for it gets the same shape, as high as it has room for.
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const WindowSize expected = FitWindowInside({540, 960}, {usable.w, usable.h});
    EXPECT_EQ(window_->width(), expected.width);
    EXPECT_EQ(window_->height(), expected.height);
    // Framebuffer 0 is the window's own. On a high-density display the drawable has more pixels
    // than the window has units, hence the comparisons with >= below.
    RenderTarget t = window_->context().target();
    EXPECT_EQ(t.framebuffer, 0u);
    EXPECT_EQ(t.width, window_->drawableWidth());
    EXPECT_GE(t.width, window_->width());
    EXPECT_GE(t.height, window_->height());
}

TEST_F(WindowTest, KeysGoDownAreHeldAndComeUpOverFrames) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Escape appears twice because the system's back key is delivered as Escape too.
    const Case cases[] = {{SDLK_SPACE, KeyCode::Space},    {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_q, KeyCode::Q},
                          {SDLK_7, KeyCode::Alpha7},       {SDLK_F5, KeyCode::F5}};
    for (const Case& c : cases) {
        // Starts each case with nothing held, whatever the one before left behind.
        Input::Reset();
        Key(c.sdl, true);
        window_->PollEvents();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.sdl;
        // No event is waiting, so this only begins a new frame: the press is no longer new, but
        // the key is still held.
        window_->PollEvents();
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << c.sdl;
        EXPECT_TRUE(Input::GetKey(c.key)) << c.sdl;
        Key(c.sdl, false);
        window_->PollEvents();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << c.sdl;
        EXPECT_FALSE(Input::GetKey(c.key)) << c.sdl;
    }
}

TEST_F(WindowTest, LeftMouseButtonIsTouchZeroWithTheOriginAtTheBottomLeft) {
    // Converts window units to drawable pixels; it is 1 unless the display is high-density.
    const float scale = static_cast<float>(window_->drawableHeight()) / static_cast<float>(window_->height());
    Button(10, 20, true);
    window_->PollEvents();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch& began = Input::GetTouch(0);
    EXPECT_EQ(began.fingerId, 0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(began.position.x, 10 * scale);
    // SDL counts rows from the top and Input from the bottom. With a drawable 960 high and a scale
    // of 1, row 20 becomes 959 - 20 = 939.
    EXPECT_FLOAT_EQ(began.position.y, static_cast<float>(window_->drawableHeight() - 1) - 20 * scale);
    EXPECT_TRUE(Input::mousePosition() == began.position);

    Motion(30, 20);
    window_->PollEvents();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From x = 10 to x = 30 is 20 window units, scaled to pixels like the position.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20 * scale);

    Button(30, 20, false);
    window_->PollEvents();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays readable for the frame of the release and is gone after the next poll.
    window_->PollEvents();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowTest, RightButtonIsMouseButtonOneAndNoTouch) {
    Button(5, 5, true, SDL_BUTTON_RIGHT);
    window_->PollEvents();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowTest, FingerTouchesAreReportedInPixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window from the top left, so y = 0.25 lies at
    // 0.75 of the height when counted from the bottom.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    Push(e);
    window_->PollEvents();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's id of 77 is not passed on; the first finger down is numbered 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, static_cast<float>(window_->drawableWidth()) * 0.5f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, static_cast<float>(window_->drawableHeight()) * 0.75f);
    e.type = SDL_FINGERUP;
    Push(e);
    window_->PollEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowTest, FocusChangesAreReportedOnceAndLosingFocusCancelsAHeldTouch) {
    std::vector<bool> reports;
    window_->onFocusChanged = [&](bool focused) { reports.push_back(focused); };
    Button(10, 10, true);
    window_->PollEvents();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The second loss changes nothing, so only one report may come out of this poll.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window_->PollEvents();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(window_->focused());
    // The button was never released, yet the touch must end here, or the game would see it held on
    // while in the background.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_->PollEvents();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

TEST_F(WindowTest, QuitAndResizeReachTheirCallbacks) {
    bool quit = false;
    int w = 0, h = 0;
    window_->onQuit = [&] { quit = true; };
    window_->onResize = [&](int dw, int dh) { w = dw, h = dh; };
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    // The event's own size fields are zero here, so the size passed to onResize has to come from
    // the window.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    window_->PollEvents();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(window_->quitRequested());
    EXPECT_EQ(w, window_->drawableWidth());
    EXPECT_EQ(h, window_->drawableHeight());
}

TEST_F(WindowTest, MinimisingReportsTheBackground) {
    std::vector<bool> reports;
    window_->onFocusChanged = [&](bool focused) { reports.push_back(focused); };
    // No focus event goes with it: minimising alone has to count as losing focus.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window_->PollEvents();
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullscreenWithoutReachingTheGame) {
    std::vector<bool> reports;
    window_->onFullscreenChanged = [&](bool on) { reports.push_back(on); };
    // Taken before the switch, to compare with the size after a round trip through fullscreen.
    const WindowSize windowed = window_->windowedSize();
    Key(SDLK_F11, true);
    window_->PollEvents();
    EXPECT_TRUE(window_->fullscreen());
    EXPECT_FALSE(Input::GetKey(KeyCode::F11));
    Key(SDLK_F11, false);
    // Built by hand because Key sets no modifiers, and Enter switches the mode only together with
    // Alt.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    Push(e);
    window_->PollEvents();
    EXPECT_FALSE(window_->fullscreen());
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    // The size kept for the next start is the window's, not the screen's.
    EXPECT_EQ(window_->windowedSize().width, windowed.width);
    EXPECT_EQ(window_->windowedSize().height, windowed.height);
    // Enter alone is the game's.
    Key(SDLK_RETURN, true);
    window_->PollEvents();
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
}

TEST(FitWindowInside, ShrinksKeepingTheShapeAndLeavesWhatFits) {
    struct Case {
        WindowSize wanted, room, fitted;
    };
    // The smaller of the two ratios scales both sides: 768 / 960 = 0.8 turns 540 into 432, and
    // 1000 / 2000 = 0.5 turns 500 into 250. In the last case 64 / 8192 is less than a pixel and is
    // raised to 1.
    const Case cases[] = {
        {{540, 960}, {1366, 768}, {432, 768}},     // the portrait window on a laptop screen
        {{540, 960}, {1920, 1080}, {540, 960}},    // fits: unchanged
        {{2000, 500}, {1000, 1000}, {1000, 250}},  // too wide
        {{540, 960}, {0, 0}, {540, 960}},          // no usable area known: unchanged
        {{64, 8192}, {100, 1}, {1, 1}},            // never below one pixel
    };
    for (const Case& c : cases) {
        const WindowSize f = FitWindowInside(c.wanted, c.room);
        EXPECT_EQ(f.width, c.fitted.width) << c.wanted.width << "x" << c.wanted.height;
        EXPECT_EQ(f.height, c.fitted.height) << c.wanted.width << "x" << c.wanted.height;
    }
}

}  // namespace
}  // namespace engine
