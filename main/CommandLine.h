#pragma once
// The executable's command line.
#include <optional>
#include <string>
#include <vector>

namespace wreckcrew {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool autoplay = false;
    std::optional<int> levels;
    unsigned long long seed = 1;
    bool seedGiven = false;
    std::string scene = "Preload";
    std::string dataDir;
    std::string assets;
    std::string lang;
    std::string country;
    int windowWidth = 540, windowHeight = 960;
    std::string screenshot;
    // The preload screen stays at least this long (seconds of game time): for screenshots of it.
    float preloadSeconds = 0;
    std::string report;
    bool dev = false;
    // Renders with OpenGL ES 3.0 instead of desktop OpenGL 3.3 (what a phone offers).
    bool gles = false;
    std::string logLevel = "info";
    std::string botStrategy = "greedy";

    // `wreckcrew prefs list|get KEY|clear`
    bool prefsCommand = false;
    std::string prefsVerb;
    std::string prefsKey;

    // `wreckcrew events [--tail N]`
    bool eventsCommand = false;
    std::optional<long long> eventsTail;

    // `wreckcrew replay FILE [--headless] [--speed X] [--screenshot-at STEP FILE.png] [--report FILE|-]
    // [--force]`
    bool replayCommand = false;
    std::string replayFile;
    double replaySpeed = 1.0;
    bool replayForce = false;
    // A screenshot after this step (1 = the first), in a replay.
    std::optional<long long> screenshotAt;
    // Runs do not record themselves (replays, and runs asked not to).
    bool record = true;
    // Whether what only shows is simulated in full; unset, a run that draws does (a replay sets it as
    // its recording had it).
    std::optional<bool> showsFrames;
};

// Parses argv; on a bad command line returns false with a one-line message in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
const char* Usage();

}  // namespace wreckcrew
