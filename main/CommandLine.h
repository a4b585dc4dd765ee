#pragma once
// The executable's command line: one table of commands and one of options, which the parser reads
// and from which the help and the manual page are written.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wreckcrew {

struct Options {
    // The command's name: empty plays the game, else a row of CommandTable().
    std::string command;
    bool help = false;
    bool version = false;
    bool manPage = false;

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
    bool windowSizeGiven = false;
    std::string screenshot;
    // The preload screen stays at least this long (seconds of game time): for screenshots of it.
    float preloadSeconds = 0;
    std::string report;
    bool dev = false;
    // Renders with OpenGL ES 3.0 instead of desktop OpenGL 3.3 (what a phone offers).
    bool gles = false;
    // Keeps what only shows moving in a headless run that draws nothing (it never changes the outcome).
    bool cosmetics = false;
    std::string logLevel = "info";
    std::string botStrategy = "greedy";

    // `wreckcrew prefs list|get KEY|set KEY VALUE|clear`
    std::string prefsVerb;
    std::string prefsKey;
    std::string prefsValue;
    bool prefsForce = false;

    // `wreckcrew events [--tail N]`
    std::optional<long long> eventsTail;

    // `wreckcrew replay FILE`
    std::string replayFile;
    double replaySpeed = 1.0;
    bool replayForce = false;
    // A screenshot after this step (1 = the first), in a replay.
    std::optional<long long> screenshotAt;
    // Runs record themselves; replays do not.
    bool record = true;
    // Whether what only shows is simulated in full; unset, a run that draws does (a replay sets it as
    // its recording had it).
    std::optional<bool> showsFrames;
};

// An option: `name` followed by a value when `value` names one.
struct OptionRow {
    std::string_view name;   // "--frames"
    std::string_view alias;  // a short form ("-h"), or empty
    // The value's placeholder ("N"); empty for a switch. A placeholder of several words ("STEP FILE")
    // takes as many arguments, which `apply` gets joined by NUL (no argument can hold one).
    std::string_view value;
    std::string_view commands;  // the commands it belongs to, space-separated; "game" is the game itself
    std::string_view help;      // plain sentences
    // Takes the value (empty for a switch); false with a one-line message in `error`.
    bool (*apply)(Options& o, const std::string& value, std::string& error);
};

// A command: `wreckcrew NAME OPERANDS [OPTIONS]`.
struct CommandRow {
    std::string_view name;      // "prefs"; empty for the game itself
    std::string_view operands;  // the operands' synopsis ("list|get KEY|set KEY VALUE|clear"), or empty
    std::string_view help;      // plain sentences
    // Reads the operands from args[i] on and leaves `i` after them; false with a one-line message.
    bool (*readOperands)(Options& o, const std::vector<std::string>& args, size_t& i, std::string& error);
    // Runs the command and returns the exit code; none for the game, which main runs itself.
    int (*run)(const Options& o);
};

std::span<const OptionRow> OptionTable();
// The game first, then the commands.
std::span<const CommandRow> CommandTable();
// Whether `option` belongs to the command named `command` (empty for the game).
bool OptionBelongsTo(const OptionRow& option, std::string_view command);
// The row of Options::command.
const CommandRow& FindCommand(std::string_view name);

// Parses argv; on a bad command line returns false with a one-line message in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);

}  // namespace wreckcrew
