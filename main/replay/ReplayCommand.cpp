/*
 * Loads a recorded run, checks that it fits this build and its assets, and plays it through
 * GameApp with the recorded options, input, preferences and clock. The persistent data root points
 * at a scratch folder for this, and has to be switched before the preferences are restored and the
 * game starts. Afterwards the levels played are compared with the recorded ones.
 */
#include "main/replay/ReplayCommand.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/FileRoots.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "foundation/time/SystemClock.h"
#include "main/ExitCodes.h"
#include "main/FramePresenter.h"
#include "main/GameApp.h"
#include "main/RunReport.h"
#include "main/ThrowAwayDataFolder.h"
#include "main/replay/AssetHash.h"
#include "main/replay/ReplayFile.h"
#include "main/replay/ReplayInput.h"

namespace wreckcrew {
namespace {
// Refuses (or, forced, warns about) a recording this build would not play the same way.
bool Compatible(const Options& o, const Replay& r) {
    std::string why;
    // The cheap version test comes first and the assets are hashed only when the versions agree,
    // so `why` names one difference even if both exist.
    if (r.gameVersion != engine::Application::version())
        why = "it was recorded by version " + r.gameVersion + " and this is version " +
              engine::Application::version();
    else if (r.assetHash != AssetHash::Of(engine::FileRoots::ResourcePath()))
        why = "it was recorded with other assets";
    if (why.empty()) return true;
    if (o.replayForce) {
        std::fprintf(stderr, "wreckcrew: warning: %s: %s; it may play differently\n", o.replayFile.c_str(),
                     why.c_str());
        return true;
    }
    std::fprintf(stderr, "wreckcrew: %s not played: %s (--force plays it anyway)\n", o.replayFile.c_str(),
                 why.c_str());
    return false;
}

// The recorded preferences, into the fresh store of the replay's folder.
bool RestorePrefs(const Replay& r, std::string& error) {
    for (const ReplayPref& p : r.prefs) {
        const char* end = p.value.data() + p.value.size();
        if (p.type == "string") {
            engine::PlayerPrefs::SetString(p.key, p.value);
        } else if (p.type == "int") {
            int v = 0;
            const auto res = std::from_chars(p.value.data(), end, v);
            // from_chars stops at the first character that does not fit, so the pointer test
            // refuses "12x"; an empty value fails through ec.
            if (res.ec != std::errc() || res.ptr != end)
                return error = "prefs " + p.key + ": not a whole number", false;
            engine::PlayerPrefs::SetInt(p.key, v);
        } else {
            // Only "float" is left here, since ReadMeta refuses other type names.
            float v = 0;
            const auto res = std::from_chars(p.value.data(), end, v);
            if (res.ec != std::errc() || res.ptr != end)
                return error = "prefs " + p.key + ": not a number", false;
            engine::PlayerPrefs::SetFloat(p.key, v);
        }
    }
    if (!engine::PlayerPrefs::Save()) return error = "the replay's preferences could not be stored", false;
    engine::PlayerPrefs::Close();
    return true;
}

// Only warns: the exit code stays that of the run. The loop ends at the first difference and is
// skipped when the counts differ, so both lists have an entry at i.
void CompareLevels(const Replay& r) {
    const auto& played = RunReport::inst().levels();
    bool same = played.size() == r.levels.size();
    for (size_t i = 0; same && i < played.size(); ++i) {
        const ReplayLevel& want = r.levels[i];
        const RunReport::Level& got = played[i];
        // Seconds are compared exactly: a float written as JSON and read back is the same float,
        // so saving alone causes no difference.
        same = want.level == got.level && want.outcome == got.outcome &&
               want.roomsDestroyed == got.roomsDestroyed && want.coins == got.coins &&
               want.seconds == got.seconds;
    }
    if (!same) std::fprintf(stderr, "wreckcrew: warning: the replay's levels differ from the recording's\n");
}
}  // namespace

// Returns kExitDataError for a replay that cannot be loaded, does not fit or has unusable
// preferences, kExitDataFolderUnusable without a scratch folder, and otherwise GameApp's own code.
int RunReplayCommand(const Options& o) {
    Replay r;
    std::string error;
    if (!ReplayFile::Load(o.replayFile, r, error)) {
        std::fprintf(stderr, "wreckcrew: %s: %s\n", o.replayFile.c_str(), error.c_str());
        return kExitDataError;
    }
    if (!Compatible(o, r)) return kExitDataError;

    ThrowAwayDataFolder scratch("replay", error);
    if (scratch.path().empty()) {
        std::fprintf(stderr, "wreckcrew: no folder for the replay's data: %s\n", error.c_str());
        return kExitDataFolderUnusable;
    }
    engine::FileRoots::SetPersistentDataPath(scratch.path());
    if (!RestorePrefs(r, error)) {
        std::fprintf(stderr, "wreckcrew: %s: %s\n", o.replayFile.c_str(), error.c_str());
        return kExitDataError;
    }
    // The recording's wall clock, advancing with the steps: date rules decide as they did then.
    const double startUtc = r.startUtc;
    // With startUtc 1000 and 2.5 seconds since startup, the source gives 1002.5.
    foundation::SystemClock::SetUtcSource(
        [startUtc] { return startUtc + engine::Time::realtimeSinceStartup(); });

    // Starts from defaults and takes what shapes the run from the recording; the command line adds
    // what surrounds it, such as report, screenshot, log level and speed.
    Options play;
    play.headless = o.headless || !FramePresenter::DisplayNamed();
    play.frames = r.steps;
    play.seed = r.seed;
    play.seedGiven = true;
    play.scene = r.scene;
    play.lang = r.lang;
    play.country = r.country;
    play.windowWidth = r.windowWidth;
    play.windowHeight = r.windowHeight;
    play.windowSizeGiven = true;
    play.preloadSeconds = r.preloadSeconds;
    play.screenshot = o.screenshot;
    play.screenshotAt = o.screenshotAt;
    play.report = o.report;
    play.logLevel = o.logLevel;
    play.replaySpeed = o.replaySpeed;
    play.record = false;
    play.showsFrames = r.showsFrames;
    play.dev = r.dev;

    // The events are moved out, but r.levels stays intact for CompareLevels. `input` is declared
    // before `app`, so it is destroyed after it and the pointer given to PlayInput stays valid for
    // the app's whole life.
    ReplayInput input(std::move(r.events));
    GameApp app(play);
    app.PlayInput(&input);
    const int code = app.Run();
    CompareLevels(r);
    foundation::SystemClock::SetUtcSource({});
    return code;
}

}  // namespace wreckcrew
