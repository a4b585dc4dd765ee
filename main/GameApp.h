#pragma once
// Runs the game: start-up, the frame loop (windowed, offscreen or headless), and the exit report.
// Start, Loop and Stop: a failed start and the normal end leave through the same Stop.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/StepClock.h"
#include "engine/render/DrawList2D.h"
#include "main/CommandLine.h"
#include "main/FramePresenter.h"
#include "main/PlayerNotice.h"
#include "main/ThrowAwayDataFolder.h"
#include "main/WindowPlacement.h"

namespace wreckcrew {

class RunServices;

class GameApp {
public:
    explicit GameApp(Options o);
    ~GameApp();
    // Returns the process exit code.
    int Run();
    // The run takes its input from a recording instead of the window (call before Run).
    void PlayInput(class ReplayInput* input) { replayInput_ = input; }

private:
    // kExitOk once the start scene is loaded, else the exit code after one line on standard error.
    int Start(RunServices& services);
    // No display: the bot plays three levels offscreen and reports; without --data-dir in a throw-away
    // data folder, so that the player's saves stay as they were. kExitOk or the exit code after one line.
    int PlayOffscreenWithTheBot();
    // Plays until the run's end and writes what it asked for (screenshot, report); the exit code.
    int Loop();
    // Every way out: the services destroyed in the reverse order of creating, then the window.
    int Stop(RunServices& services, int code);

    bool ShouldStop(long long frames) const;
    // One fixed step of the simulation, fed the replayed input due at it; counts it in `steps`.
    void Step(long long& steps);
    WindowPlacement OpeningPlacement() const;
    // False when the screenshot asked for could not be written.
    bool RunWindowed(FramePresenter& presenter, long long& frames);
    // A fatal data error in a window: the error and a Quit button until the player takes it.
    void ShowFatalError(FramePresenter& presenter);
    bool SaveOffscreenScreenshot() const;
    // Advances the UI toolkit every frame and draws it over the scene.
    void InstallUi(FramePresenter* presenter);
    // False (with one line) when the report could not be written whole.
    bool WriteReport(long long frames, double wallSeconds) const;

    Options o_;
    class ReplayInput* replayInput_ = nullptr;
    std::unique_ptr<class ReplayRecorder> recorder_;
    // Real seconds per step of the frame being stepped (one step's in a headless run).
    float frameSeconds_ = engine::StepClock::STEP;
    std::unique_ptr<FramePresenter> presenter_;
    std::function<void(engine::DrawList2D&, float, float)> overlay_;
    // Windowed runs only.
    std::shared_ptr<PlayerNotice> notice_;
    // Outlives the run's services, which flush the saves into it.
    std::optional<ThrowAwayDataFolder> throwAwayData_;
};

}  // namespace wreckcrew
