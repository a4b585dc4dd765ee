#pragma once
// Runs the game: start-up, the frame loop (windowed, offscreen or headless), and the exit report.
#include <functional>

#include "engine/render/DrawList2D.h"
#include "main/CommandLine.h"
#include "main/WindowPlacement.h"

namespace wreckcrew {

class GameApp {
public:
    explicit GameApp(Options o) : o_(std::move(o)) {}
    // Returns the process exit code.
    int Run();

private:
    bool ShouldStop(long long frames) const;
    WindowPlacement OpeningPlacement() const;
    // False when the screenshot asked for could not be written.
    bool RunWindowed(class FramePresenter& presenter, long long& frames);
    // Advances the UI toolkit every frame and draws it over the scene.
    void InstallUi(class FramePresenter* presenter);
    // False (with one line) when the report could not be written whole.
    bool WriteReport(long long frames, double wallSeconds) const;

    Options o_;
    std::function<void(engine::DrawList2D&, float, float)> overlay_;
};

}  // namespace wreckcrew
