#pragma once
// Runs the game: start-up, the frame loop (windowed, offscreen or headless), and the exit report.
#include <functional>
#include <memory>

#include "engine/render/DrawList2D.h"
#include "main/CommandLine.h"

namespace wreckcrew {

class GameApp {
public:
    explicit GameApp(Options o);
    ~GameApp();
    // Returns the process exit code.
    int Run();
    // The run takes its input from a recording instead of the window (call before Run).
    void PlayInput(class ReplayInput* input) { replayInput_ = input; }

private:
    bool ShouldStop(long long frames) const;
    // One fixed step of the simulation, fed the replayed input due at it; counts it in `steps`.
    void Step(long long& steps);
    // Draws the current state offscreen into the screenshot file; false with one line when it cannot.
    bool SaveOffscreenScreenshot();
    // False when the screenshot asked for could not be written.
    bool RunWindowed(class FramePresenter& presenter, long long& frames);
    // Advances the UI toolkit every frame and draws it over the scene.
    void InstallUi(class FramePresenter* presenter);
    // False (with one line) when the report could not be written whole.
    bool WriteReport(long long frames, double wallSeconds) const;

    Options o_;
    class ReplayInput* replayInput_ = nullptr;
    std::unique_ptr<class ReplayRecorder> recorder_;
    std::function<void(engine::DrawList2D&, float, float)> overlay_;
};

}  // namespace wreckcrew
