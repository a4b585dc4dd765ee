#include "main/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "main/EventsCommand.h"
#include "main/PrefsCommand.h"
#include "main/bot/BotStrategy.h"
#include "main/replay/ReplayCommand.h"
#include "ui/localisation/LangueCode.h"

namespace wreckcrew {
namespace {
// Every option reads numbers the same way: plain decimal digits (with a point and an exponent for
// decimals), nothing before or after, no hex, no "nan" or "inf".
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    T v{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(s.data(), end, v, std::chars_format::general);
    else
        r = std::from_chars(s.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

std::string LangueCodes() {
    std::string codes;
    for (std::string_view c : ui::LangueCode::kLangues) (codes += codes.empty() ? "" : " ") += c;
    return codes;
}

constexpr const char* kPrefsVerbs = "prefs needs list, get KEY, set KEY VALUE or clear";

bool ReadPrefsOperands(Options& o, const std::vector<std::string>& args, size_t& i, std::string& error) {
    if (i >= args.size()) return Fail(error, kPrefsVerbs);
    // Options only (`prefs --help`): whether a verb was needed is checked once they are read.
    if (args[i].rfind("--", 0) == 0) return true;
    o.prefsVerb = args[i++];
    // A key or a value is any word but an option.
    auto word = [&](std::string& out) {
        if (i >= args.size() || args[i].rfind("--", 0) == 0) return false;
        out = args[i++];
        return true;
    };
    if (o.prefsVerb == "get") {
        if (!word(o.prefsKey)) return Fail(error, "prefs get needs a KEY");
    } else if (o.prefsVerb == "set") {
        if (!word(o.prefsKey) || !word(o.prefsValue)) return Fail(error, "prefs set needs a KEY and a VALUE");
    } else if (o.prefsVerb != "list" && o.prefsVerb != "clear") {
        return Fail(error, "unknown prefs command: " + o.prefsVerb);
    }
    return true;
}

bool ReadReplayOperands(Options& o, const std::vector<std::string>& args, size_t& i, std::string& error) {
    o.record = false;
    if (i >= args.size() || args[i].empty()) return Fail(error, "replay needs a FILE");
    // Options only (`replay --help`): whether the file was needed is checked once they are read.
    if (args[i].rfind("--", 0) == 0) return true;
    o.replayFile = args[i++];
    return true;
}

const std::array kCommands{
    CommandRow{
        "", "",
        "Plays the game: in a 540x960 window starting at the scene \"Preload\", in the desktop's language. "
        "Without a display it says so and plays three levels offscreen with the bot in a throw-away data "
        "folder, printing the report.",
        nullptr, nullptr},
    CommandRow{"prefs", "list|get KEY|set KEY VALUE|clear",
               "Shows or changes the saved preferences: list prints every key with its type and value, get "
               "prints one value (exit code 1 when the key is not stored), set stores a value as the key's "
               "stored type, clear removes everything.",
               ReadPrefsOperands, RunPrefsCommand},
    CommandRow{
        "events", "",
        "Prints the analytics events the runs logged, oldest first, one a line: time, source, event and "
        "parameters.",
        nullptr, RunEventsCommand},
    CommandRow{
        "replay", "FILE",
        "Plays a recorded run again (every run records itself under replays/ in the data folder): in a "
        "window at real time or faster, or headless at full speed, with the same outcome and report. A "
        "recording of another version or other assets is refused.",
        ReadReplayOperands, RunReplayCommand},
};

const std::array kOptions{
    OptionRow{"--help", "-h", "", "game prefs events replay", "Prints this help and exits.",
              [](Options& o, const std::string&, std::string&) { return o.help = true; }},
    OptionRow{"--version", "", "", "game", "Prints the game's version and exits.",
              [](Options& o, const std::string&, std::string&) { return o.version = true; }},
    OptionRow{"--man-page", "", "", "game", "Prints the manual page (roff) and exits.",
              [](Options& o, const std::string&, std::string&) { return o.manPage = true; }},
    OptionRow{"--headless", "", "", "game replay",
              "No window and no audio device; with the seeded random source and the fixed 1/60 s step of "
              "every run, the same arguments give the same run.",
              [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
    OptionRow{"--frames", "", "N", "game", "Stops after N frames.",
              [](Options& o, const std::string& v, std::string& e) {
                  long long n;
                  if (!ParseNumber(v, n) || n < 0) return Fail(e, "--frames needs a whole number, got " + v);
                  o.frames = n;
                  return true;
              }},
    OptionRow{"--seconds", "", "S", "game",
              "Stops after S seconds of game time (a decimal number such as 2.5 or 1e3).",
              [](Options& o, const std::string& v, std::string& e) {
                  double s;
                  if (!ParseNumber(v, s) || s < 0)
                      return Fail(e, "--seconds needs a finite number of at least 0, got " + v);
                  o.seconds = s;
                  return true;
              }},
    OptionRow{"--autoplay", "", "", "game",
              "A bot plays like a player, with touches on the heads-up display's buttons.",
              [](Options& o, const std::string&, std::string&) { return o.autoplay = true; }},
    OptionRow{
        "--levels", "", "K", "game",
        "The result windows' buttons are pressed as a player would, and the run ends when K levels have "
        "ended.",
        [](Options& o, const std::string& v, std::string& e) {
            int k;
            if (!ParseNumber(v, k) || k < 1)
                return Fail(e, "--levels needs a positive whole number, got " + v);
            o.levels = k;
            return true;
        }},
    OptionRow{"--seed", "", "S", "game", "Seeds the random source (a whole number; 1 by default).",
              [](Options& o, const std::string& v, std::string& e) {
                  if (!ParseNumber(v, o.seed)) return Fail(e, "--seed needs a whole number, got " + v);
                  return o.seedGiven = true;
              }},
    OptionRow{
        "--bot-strategy", "", "NAME", "game",
        "How the bot spends its coins: greedy (the default) buys the best worker it can afford, hammer "
        "saves for the hammer, passive buys nothing, random taps a buy button now and then, casual looks "
        "every 1-2 s, buys the cheapest worker it can afford and presses the ball button 3 s after it "
        "shows.",
        [](Options& o, const std::string& v, std::string& e) {
            if (!BotStrategy::Parse(v))
                return Fail(e, std::string("--bot-strategy needs ") + BotStrategy::Names() + ", got " + v);
            o.botStrategy = v;
            return true;
        }},
    OptionRow{
        "--scene", "", "NAME", "game",
        "The scene the start-up goes to in place of the level \"Game\" (a development aid); the start-up "
        "itself (language, windows, SDK layer) runs as always.",
        [](Options& o, const std::string& v, std::string&) {
            o.scene = v;
            return true;
        }},
    OptionRow{"--preload-seconds", "", "S", "game", "The preload screen stays at least S seconds (0 to 60).",
              [](Options& o, const std::string& v, std::string& e) {
                  double s;
                  if (!ParseNumber(v, s) || s < 0 || s > 60)
                      return Fail(e, "--preload-seconds needs 0..60, got " + v);
                  o.preloadSeconds = static_cast<float>(s);
                  return true;
              }},
    OptionRow{"--data-dir", "", "DIR", "game prefs events",
              "Keeps the saves and the event log in DIR instead of $XDG_DATA_HOME/wreckcrew.",
              [](Options& o, const std::string& v, std::string&) {
                  o.dataDir = v;
                  return true;
              }},
    OptionRow{"--assets", "", "DIR", "game replay",
              "Reads the built-in resources from DIR instead of the installed ones (altered data, mods).",
              [](Options& o, const std::string& v, std::string&) {
                  o.assets = v;
                  return true;
              }},
    OptionRow{
        "--lang", "", "CODE", "game",
        "Plays in one of the game's languages whatever the desktop is set to: en_US zh_CN zh_TW pt ru ja "
        "es ko id de ms th vi ar it fr tr uk pl nl.",
        [](Options& o, const std::string& v, std::string& e) {
            if (!ui::LangueCode::IsLangue(v))
                return Fail(e, "--lang needs one of " + LangueCodes() + ", got " + v);
            o.lang = v;
            return true;
        }},
    OptionRow{"--country", "", "CC", "game",
              "Stands in for the device's country (recorded on the first run).",
              [](Options& o, const std::string& v, std::string&) {
                  o.country = v;
                  return true;
              }},
    OptionRow{"--window", "", "WxH", "game",
              "The window's size (64 to 8192 each way); without it the window opens as the player left it "
              "(540x960 at first, made to fit the screen).",
              [](Options& o, const std::string& v, std::string& e) {
                  auto x = v.find('x');
                  if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
                      !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 64 ||
                      o.windowHeight < 64 || o.windowWidth > 8192 || o.windowHeight > 8192)
                      return Fail(e, "--window needs WIDTHxHEIGHT (64..8192), got " + v);
                  o.windowSizeGiven = true;
                  return true;
              }},
    OptionRow{"--screenshot", "", "FILE.png", "game", "Writes the last frame as a PNG, also headless.",
              [](Options& o, const std::string& v, std::string&) {
                  o.screenshot = v;
                  return true;
              }},
    OptionRow{
        "--report", "", "FILE|-", "game replay",
        "At exit writes one JSON object: frames, seconds, each level's outcome, the windows opened, the "
        "counts of logged errors and warnings. With - it is the only thing on standard output.",
        [](Options& o, const std::string& v, std::string&) {
            o.report = v;
            return true;
        }},
    OptionRow{"--dev", "", "", "game",
              "Development aids: the overlay (F1) with the level's switches; holding Space on the heads-up "
              "display wipes the saves.",
              [](Options& o, const std::string&, std::string&) { return o.dev = true; }},
    OptionRow{"--gles", "", "", "game", "Renders with OpenGL ES 3.0 instead of desktop OpenGL 3.3.",
              [](Options& o, const std::string&, std::string&) { return o.gles = true; }},
    OptionRow{
        "--cosmetics", "", "", "game",
        "Keeps what only shows (ragdolls, flying room pieces, ropes) moving in a headless run that draws "
        "nothing; it never changes the outcome.",
        [](Options& o, const std::string&, std::string&) { return o.cosmetics = true; }},
    OptionRow{"--log-level", "", "LEVEL", "game replay",
              "Prints log lines from LEVEL up: info, warning, error or none.",
              [](Options& o, const std::string& v, std::string& e) {
                  if (v != "info" && v != "warning" && v != "error" && v != "none")
                      return Fail(e, "--log-level needs info, warning, error or none, got " + v);
                  o.logLevel = v;
                  return true;
              }},
    OptionRow{"--force", "", "", "prefs",
              "With set: stores a key that is not stored yet, typed by its value.",
              [](Options& o, const std::string&, std::string&) { return o.prefsForce = true; }},
    OptionRow{"--speed", "", "X", "replay",
              "Plays a replay in its window X times as fast as real time (0.1 to 100).",
              [](Options& o, const std::string& v, std::string& e) {
                  if (!ParseNumber(v, o.replaySpeed) || o.replaySpeed < 0.1 || o.replaySpeed > 100)
                      return Fail(e, "--speed needs 0.1..100, got " + v);
                  return true;
              }},
    OptionRow{"--screenshot-at", "", "STEP FILE.png", "replay",
              "Writes the picture after that step as a PNG.",
              [](Options& o, const std::string& v, std::string& e) {
                  const std::string step = v.substr(0, v.find('\0'));
                  long long n;
                  if (!ParseNumber(step, n) || n < 1)
                      return Fail(e, "--screenshot-at needs a step of 1 or more, got " + step);
                  o.screenshotAt = n;
                  o.screenshot = v.substr(step.size() + 1);
                  return true;
              }},
    OptionRow{"--force", "", "", "replay",
              "Plays a recording of another version or other assets, with a warning.",
              [](Options& o, const std::string&, std::string&) { return o.replayForce = true; }},
    OptionRow{"--tail", "", "N", "events", "Prints only the last N events.",
              [](Options& o, const std::string& v, std::string& e) {
                  long long n;
                  if (!ParseNumber(v, n) || n < 0) return Fail(e, "--tail needs a whole number, got " + v);
                  o.eventsTail = n;
                  return true;
              }},
};

// The row of that name for the command, else the first of that name (refused as not the command's).
const OptionRow* FindOption(std::string_view arg, std::string_view command) {
    const OptionRow* named = nullptr;
    for (const OptionRow& row : kOptions) {
        if (arg != row.name && (row.alias.empty() || arg != row.alias)) continue;
        if (OptionBelongsTo(row, command)) return &row;
        if (!named) named = &row;
    }
    return named;
}
}  // namespace

std::span<const OptionRow> OptionTable() {
    return kOptions;
}
std::span<const CommandRow> CommandTable() {
    return kCommands;
}

bool OptionBelongsTo(const OptionRow& option, std::string_view command) {
    const std::string_view want = command.empty() ? "game" : command;
    for (size_t at = 0; at < option.commands.size();) {
        size_t end = option.commands.find(' ', at);
        if (end == std::string_view::npos) end = option.commands.size();
        if (option.commands.substr(at, end - at) == want) return true;
        at = end + 1;
    }
    return false;
}

const CommandRow& FindCommand(std::string_view name) {
    for (const CommandRow& c : kCommands)
        if (c.name == name) return c;
    return kCommands.front();
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
    size_t i = 0;
    for (const CommandRow& c : kCommands) {
        if (c.name.empty() || args.empty() || args[0] != c.name) continue;
        o.command = c.name;
        i = 1;
        if (c.readOperands && !c.readOperands(o, args, i, error)) return false;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionRow* row = FindOption(a, o.command);
        if (!row || !OptionBelongsTo(*row, o.command)) {
            if (o.command.empty()) return Fail(error, "unknown argument: " + a);
            return Fail(error, "unknown option for " + o.command + ": " + a);
        }
        std::string value;
        const auto words = row->value.empty() ? 0 : 1 + std::count(row->value.begin(), row->value.end(), ' ');
        for (long w = 0; w < words; ++w) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Fail(error, a + " needs a value");
            if (w > 0) value += '\0';
            value += args[++i];
        }
        if (!row->apply(o, value, error)) return false;
    }
    if (o.frames && o.seconds) return Fail(error, "--frames and --seconds cannot be used together");
    if (o.command == "prefs" && o.prefsVerb.empty() && !o.help) return Fail(error, kPrefsVerbs);
    if (o.command == "replay" && o.replayFile.empty() && !o.help) return Fail(error, "replay needs a FILE");
    return true;
}

}  // namespace wreckcrew
