#pragma once
// Device and application settings the game sets at start-up, recorded and applied where the desktop
// has a meaning for them (the frame rate paces windowed runs).
#include <functional>
#include <string>

namespace engine {

enum class ScreenOrientation { Portrait, AutoRotation };

struct ApplicationState {
    int targetFrameRate = -1;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    int sleepTimeout = -2;
    bool headless = false;
    bool lockstep = false;
    bool showsCosmetics = true;
    bool focused = true;
    bool quitRequested = false;
    bool development = false;
    bool quitOnDataError = false;
    int versionCode = 1;  // the build's whole-number version, as a store counts releases
};

class Application {
public:
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void setTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
    static void setOrientation(ScreenOrientation o) { s_.orientation = o; }
    // Seconds before the screen dims; -1 never sleeps.
    static int sleepTimeout() { return s_.sleepTimeout; }
    static void setSleepTimeout(int s) { s_.sleepTimeout = s; }
    static void setHeadless(bool h) { s_.headless = h; }
    // The other threads' results reach the simulation at the same step on every run: headless runs,
    // and windowed runs that step in fixed time so that they can be replayed.
    static bool isLockstep() { return s_.headless || s_.lockstep; }
    static void setLockstep(bool on) { s_.lockstep = on; }
    // Whether what only shows is kept moving (flying pieces, ropes, debris and ragdolls): a run that never
    // draws leaves it still. Nothing the game decides may depend on it.
    static bool showsCosmetics() { return s_.showsCosmetics; }
    static void setShowsCosmetics(bool on) { s_.showsCosmetics = on; }
    // The build's version, the one of the project in CMakeLists.txt.
    static const std::string& version();
    static int versionCode() { return s_.versionCode; }
    static bool isEditor() { return false; }
    // A development run (`--dev`): development aids such as wiping the saves at a key are on.
    static bool isDevelopment() { return s_.development; }
    static void setDevelopment(bool on) { s_.development = on; }
    // Asks the frame loop to end after this frame.
    static void Quit() { s_.quitRequested = true; }
    static bool quitRequested() { return s_.quitRequested; }
    // Data that leaves the game unable to go on (the error is logged by the finder): the loop ends
    // and the process reports a fatal data error.
    static void QuitOnDataError() { s_.quitRequested = s_.quitOnDataError = true; }
    static bool quitOnDataError() { return s_.quitOnDataError; }
    // The window reports focus changes here; listeners (the SDK layer) hear pause = !focused.
    static void SetFocused(bool focused);
    static int AddPauseListener(std::function<void(bool paused)> l);
    static void RemovePauseListener(int id);
    // The settings a fresh process starts with; the pause listeners go.
    static void Reset();

private:
    static inline ApplicationState s_{};
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
}  // namespace SleepTimeout

}  // namespace engine
