#pragma once
// Runs the game: start-up, the frame loop (windowed, offscreen or headless), and the exit report.
#include "main/CommandLine.h"

namespace wreckcrew {

class GameApp {
public:
    explicit GameApp(Options o) : o_(std::move(o)) {}
    // Returns the process exit code.
    int Run();

private:
    bool ShouldStop(long long frames) const;
    void RunWindowed(class FramePresenter& presenter, long long& frames);
    void WriteReport(long long frames, double wallSeconds) const;

    Options o_;
};

}  // namespace wreckcrew
