// The game's window on a desktop with a window manager: it opens inside the screen, holds still in the
// background, switches to fullscreen and back, and opens again at the size the player left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/ChildProcess.h"

namespace {
using testsupport::Child;
using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WaitFor;

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

std::string Capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "jwm", "xdotool", "xwininfo", "xwd", "xmessage", "xprop"})
            if (!Exists(tool)) GTEST_SKIP() << tool << " is missing";
        display_ = std::make_unique<testsupport::VirtualDisplay>(300 + ::getpid() % 200, "1366x768x24");
        if (!display_->ready) GTEST_SKIP() << "Xvfb did not start";
        wm_ = std::make_unique<Child>(std::vector<std::string>{"jwm"}, Env());
        data_ =
            (std::filesystem::temp_directory_path() / ("wc_desktop_" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        // The game's window is placed by the window manager once that has announced itself.
        for (int i = 0;
             i < 300 && X("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    void TearDown() override {
        game_.reset();
        wm_.reset();
        display_.reset();
        if (!data_.empty()) std::filesystem::remove_all(data_);
    }
    std::vector<std::string> Env() const { return {"DISPLAY=" + display_->name}; }
    std::string X(const std::string& cmd) const {
        return Capture("DISPLAY=" + display_->name + " " + cmd + " 2>/dev/null");
    }
    std::string Log() const { return data_ + "/game.log"; }

    // Starts the game and waits for the HUD (its layout is logged: "False", two buy buttons).
    void StartGame() {
        game_ = std::make_unique<Child>(std::vector<std::string>{WRECKCREW_BINARY, "--seed", "1",
                                                                 "--data-dir", data_, "--log-level", "info"},
                                        Env(), Log());
        ASSERT_TRUE(WaitFor(Log(), "[info] False", 1, 60)) << ReadFile(Log());
        window_ = X("xdotool search --sync --name 'Wreck Crew' | head -1");
        while (!window_.empty() && window_.back() == '\n') window_.pop_back();
        ASSERT_FALSE(window_.empty());
        // Shown once the window manager has framed and mapped it.
        for (int i = 0; i < 300 && X("xwininfo -id " + window_).find("IsViewable") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Geometry WindowGeometry() const {
        const std::string info = X("xwininfo -id " + window_);
        auto field = [&](const char* name) {
            const size_t at = info.find(name);
            return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::string(name).size());
        };
        return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
                field("Height:")};
    }
    // The game's window alone: the desktop's clock in the window manager's tray turns with the minute.
    std::string WindowPixels() const { return X("xwd -silent -id " + window_); }
    // The window manager and the game take their time on a loaded machine: the geometry is polled until
    // it has the size asked, or the time is up, and the last one read is returned.
    Geometry WindowGeometryOnceSized(int width, int height) const {
        Geometry g = WindowGeometry();
        for (int i = 0; i < 100 && (g.width != width || g.height != height); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            g = WindowGeometry();
        }
        return g;
    }
    // The window once the frames drawn before the pause are shown: two captures half a second apart
    // agree (or the time is up).
    std::string SettledWindowPixels() const {
        std::string last = WindowPixels();
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::string now = WindowPixels();
            if (now == last) break;
            last = std::move(now);
        }
        return last;
    }
    // An event the game handles after everything the X server sent it before: the focus goes to a
    // message window and the game logs its pause once more.
    void WaitUntilTheGameHasSeenItsEvents() {
        const std::string paused = "paused: the window is in the background";
        const std::string log = ReadFile(Log());
        int before = 0;
        for (size_t at = log.find(paused); at != std::string::npos; at = log.find(paused, at + 1)) ++before;
        Child other({"xmessage", "-geometry", "+10+10", "sync"}, Env());
        const std::string message = X("xdotool search --sync --class xmessage | head -1");
        X("xdotool windowactivate --sync " + message);
        ASSERT_TRUE(WaitFor(Log(), paused, before + 1, 60)) << ReadFile(Log());
    }

    std::unique_ptr<testsupport::VirtualDisplay> display_;
    std::unique_ptr<Child> wm_, game_;
    std::string data_, window_;
};

TEST_F(DesktopWindowTest, FitsTheScreenPausesInTheBackgroundGoesFullscreenAndReopensAsLeft) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // The portrait window (540×960 asked) is taller than the screen: it shrinks, keeping its shape.
    const Geometry first = WindowGeometry();
    EXPECT_GE(first.y, 0);
    EXPECT_LE(first.y + first.height, 768);
    EXPECT_NEAR(static_cast<double>(first.width) / first.height, 540.0 / 960.0, 0.01)
        << first.width << "x" << first.height;

    // Another window takes the focus: the level holds still.
    Child other({"xmessage", "-geometry", "+10+10", "elsewhere"}, Env());
    const std::string message = X("xdotool search --sync --class xmessage | head -1");
    X("xdotool windowactivate --sync " + message);
    ASSERT_TRUE(WaitFor(Log(), "paused: the window is in the background", 1, 60)) << ReadFile(Log());
    const std::string before = SettledWindowPixels();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before == WindowPixels()) << "the window changed in 2 s in the background";
    other.Stop();
    X("xdotool windowactivate --sync " + window_);
    ASSERT_TRUE(WaitFor(Log(), "resumed: the window is back", 1, 60)) << ReadFile(Log());

    // F11 fills the screen; Alt+Enter gives the window back.
    X("xdotool windowactivate --sync " + window_ + " key F11");
    ASSERT_TRUE(WaitFor(Log(), "fullscreen on", 1, 60)) << ReadFile(Log());
    const Geometry full = WindowGeometryOnceSized(1366, 768);
    EXPECT_EQ(full.width, 1366);
    EXPECT_EQ(full.height, 768);
    X("xdotool key alt+Return");
    ASSERT_TRUE(WaitFor(Log(), "fullscreen off", 1, 60)) << ReadFile(Log());
    const Geometry back = WindowGeometryOnceSized(first.width, first.height);
    EXPECT_EQ(back.width, first.width);
    EXPECT_EQ(back.height, first.height);

    // The player's size is the next start's, once the game has seen it.
    X("xdotool windowsize --sync " + window_ + " 450 600");
    ASSERT_NO_FATAL_FAILURE(WaitUntilTheGameHasSeenItsEvents());
    game_.reset();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const Geometry again = WindowGeometry();
    EXPECT_EQ(again.width, 450);
    EXPECT_EQ(again.height, 600);
}

}  // namespace
