/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, its
 * output, its log and the files it leaves in a data folder. Short runs go through the shell with
 * RunGame, windowed ones run as a Child on a virtual X display and are clicked with xdotool, and
 * the signal case forks by itself. The cases share nothing but the process environment and the
 * counter behind TempDir, so a folder is passed by hand from one run to the next wherever saved
 * state must carry over. Replays, the folder lock, screenshots and the SQLite store are also
 * handled in this process, to prepare a situation for the game or to check what it wrote.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/DataDirLock.h"
#include "engine/render/ImageDecoder.h"
#include "main/replay/ReplayFile.h"
#include "support/ChildProcess.h"

namespace {
struct Result {
    // The game's exit status, or -1 when the process that popen started was ended by a signal. No
    // case expects -1, so such an end fails the comparison.
    int code;
    std::string out;
};
// Runs the game's executable with a shell command line; standard error is dropped, or read with the
// output.
Result RunGame(const std::string& args, bool withStderr = false) {
    // The arguments are pasted in unquoted, so a case can add its own redirection, such as
    // ">/dev/full". It also means that paths in them must hold no spaces or shell characters.
    std::string cmd = std::string(WRECKCREW_BINARY) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    // The output is read to its end before pclose. Closing the pipe earlier would lose text, and a
    // game still writing could be killed by SIGPIPE, which would change the code under test.
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
// An empty folder of its own for each call: the cases share one process, and a case that failed
// leaves its folder behind.
std::string TempDir() {
    // Counts the calls, so that process 1234 gets wc_exe_1234_0, then wc_exe_1234_1. The process
    // id keeps test programs running at the same time apart.
    static int made = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("wc_exe_" + std::to_string(::getpid()) + "_" + std::to_string(made++));
    // An earlier process with the same id may have left a folder of this name, and its saves would
    // leak into the case.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d.string();
}
}  // namespace

TEST(Executable, HeadlessRunPrintsOnlyTheReport) {
    std::string data = TempDir();
    Result r = RunGame("--headless --frames 30 --report - --data-dir " + data);
    // An assertion and not an expectation, since parsing the output of a failed run would throw
    // and hide the exit code.
    ASSERT_EQ(r.code, 0);
    auto j = nlohmann::json::parse(r.out);  // the report is the whole of standard output
    EXPECT_EQ(j["frames"], 30);
    // The simulation takes 60 steps a second, so 30 frames are 30 / 60 = 0.5 s of game time,
    // however long the run really took.
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 0.5, 1e-3);
    EXPECT_TRUE(j["levels"].is_array());
    EXPECT_TRUE(j["windows"].is_array());
    std::filesystem::remove_all(data);
}

TEST(Executable, WithoutADisplayItPlaysOffscreenButADeadDisplayIsAFailure) {
    // The suffix names a path that TempDir has not made, so the game has to create its data folder
    // itself.
    const std::string data = TempDir() + "_display";
    // No display named: the bot plays offscreen and prints its report.
    unsetenv("DISPLAY");
    // Changed in this process because the child started by popen inherits its environment. Both
    // variables stay unset for the cases that run later, which name their own display when they
    // need one.
    unsetenv("WAYLAND_DISPLAY");
    Result offscreen = RunGame("--frames 5 --data-dir " + data + " --report -");
    EXPECT_EQ(offscreen.code, 0);
    // With exceptions turned off, output that is not JSON gives a discarded value, which is no
    // object. The check then fails and prints the output instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(offscreen.out, nullptr, false).is_object()) << offscreen.out;
    // A display that nobody serves (a dead X server) is reported, not turned into a headless run.
    setenv("DISPLAY", ":987", 1);
    // Matters only in a build with LeakSanitizer, which would otherwise end a leaking process with
    // an exit code of its own in place of the 3 expected below.
    setenv("LSAN_OPTIONS", "suppressions=" WRECKCREW_TEST_DATA "/lsan_dead_display.supp", 1);
    Result dead = RunGame("--frames 5 --data-dir " + data + " --report -");
    unsetenv("DISPLAY");
    unsetenv("LSAN_OPTIONS");
    EXPECT_EQ(dead.code, 3);
    // Besides the exit code, no report may appear, which shows that the run did not fall back to
    // playing offscreen.
    EXPECT_TRUE(dead.out.empty()) << dead.out;
    std::filesystem::remove_all(data);
}

TEST(Executable, BadArgumentsExitWithTwo) {
    // The three kinds of bad argument are a value that is not a number, an option without its
    // value and a value outside the known set.
    EXPECT_EQ(RunGame("--frames nope").code, 2);
    EXPECT_EQ(RunGame("--scene").code, 2);
    EXPECT_EQ(RunGame("--headless --frames 1 --lang klingon").code, 2);
}

TEST(Executable, UnknownSceneIsAFatalDataError) {
    std::string data = TempDir();
    EXPECT_EQ(RunGame("--headless --frames 1 --scene NoSuchScene --data-dir " + data).code, 3);
    std::filesystem::remove_all(data);
}

TEST(Executable, ALevelSceneNamedOnTheCommandLineStartsUpAsTheGameDoes) {
    const std::string data = TempDir() + "_scene";
    // The shell opens game.log before it starts the game, so the folder must exist by then.
    std::filesystem::create_directories(data);
    const std::string report = data + "/report.json";
    const std::string log = data + "/game.log";
    // Built by hand because the log has to go to a file. RunGame adds its own redirection of
    // standard error at the end, and that later one would win.
    const std::string cmd = std::string(WRECKCREW_BINARY) +
                            " --headless --scene Game --lang de --frames 120 " +
                            "--log-level info --data-dir " + data + " --report " + report + " 2>" + log;
    // std::system returns a wait status, not an exit code. It is 0 only after a normal exit with
    // 0, so no decoding is needed here.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << testsupport::ReadFile(log);
    EXPECT_NE(testsupport::ReadFile(log).find("language: de"), std::string::npos)
        << testsupport::ReadFile(log);
    const auto j = nlohmann::json::parse(testsupport::ReadFile(report), nullptr, false);
    ASSERT_TRUE(j.is_object());
    const auto windows = j["windows"].get<std::vector<std::string>>();
    // The second search starts where PRELOAD was found, so GAME_MAIN counts only when it comes
    // later. Both names in the wrong order would fail.
    const auto preload = std::find(windows.begin(), windows.end(), "PRELOAD");
    EXPECT_TRUE(preload != windows.end() && std::find(preload, windows.end(), "GAME_MAIN") != windows.end())
        << j["windows"].dump();
    std::filesystem::remove_all(data);
}

TEST(Executable, PrefsCommandsListGetAndClear) {
    std::string data = TempDir();
    Result r = RunGame("prefs list --data-dir " + data);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    // A key that is not stored gives 1, which a script can tell from the 2 of a bad command line.
    EXPECT_EQ(RunGame("prefs get LevelCount --data-dir " + data).code, 1);
    EXPECT_EQ(RunGame("prefs clear --data-dir " + data).code, 0);
    std::filesystem::remove_all(data);
}

namespace {
using testsupport::Child;
using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WaitFor;

// A left click at a point of the design resolution (720×1280) in the game's 540×960 window.
void ClickDesign(const std::string& display, float x, float y) {
    // Both axes shrink by the same factor, 540 / 720 = 960 / 1280 = 0.75. The point (275, 1160)
    // becomes 206.25 and 870, cut to pixel (206, 870) and counted from the window's corner. The
    // search waits for the window to appear, and %1 is the first match.
    const std::string cmd =
        "DISPLAY=" + display + " xdotool search --sync --name 'Wreck Crew' mousemove --window %1 " +
        std::to_string(static_cast<int>(x * 0.75f)) + " " + std::to_string(static_cast<int>(y * 0.75f)) +
        " mousedown 1 sleep 0.15 mouseup 1 >/dev/null 2>&1";
    // A failed xdotool call marks the test as failed but does not stop it, so the caller's loop
    // goes on clicking.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Clicks until the log holds `text` `count` times: a button takes no click while its window still
// grows in, which lasts longer in wall time on a loaded machine.
bool ClickUntil(const std::string& display, float x, float y, const std::string& log, const std::string& text,
                int count) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Clicking stops at the first success, as one more click could press the button again. The
        // count covers the whole log, so a caller waiting for a second occurrence passes 2 and not
        // 1.
        ClickDesign(display, x, y);
        if (WaitFor(log, text, count, 5)) return true;
    }
    return false;
}

// A copy of the built-in resources whose platform sinks faster, so that a level played in a window in
// real time ends in seconds, not a minute (room bursts, coins and the loss stay as they were).
std::string QuickLevelAssets(const std::string& data) {
    const std::filesystem::path assets = std::filesystem::path(data) / "assets";
    // The recursive copy makes only the last folder of its target path, so the parent has to be
    // there. It also throws on files that exist already, so this can be called once for each data
    // folder.
    std::filesystem::create_directories(data);
    std::filesystem::copy(std::string(WRECKCREW_SOURCE_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    nlohmann::json levels = nlohmann::json::parse(ReadFile((assets / "Configs" / "tblevel.json").string()));
    // Written to every level in the table, so the faster platform also holds for whichever level
    // comes next.
    for (auto& level : levels) level["workplatform_speed"] = 2.5;
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before a game is started on it.
    std::ofstream(assets / "Configs" / "tblevel.json", std::ios::trunc) << levels.dump();
    return assets.string();
}

// A level played in a window lasts seconds of game time; a loaded machine plays it slower than real time.
constexpr double kWindowedLevelSeconds = 300;

}  // namespace

TEST(Executable, APlayerClicksTheBuyButtonsAndTheReplayButtonInAWindow) {
    if (!Exists("Xvfb") || !Exists("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
    // The display number comes from the process id and lies between 70 and 269. The other windowed
    // case uses 270 to 469, so the two never ask for the same display. Process 1234 gets 70 + 34 =
    // 104 here. The screen is a little larger than the 540x960 window.
    testsupport::VirtualDisplay x(70 + ::getpid() % 200, "600x1000x24");
    if (!x.ready) GTEST_SKIP() << "Xvfb did not start";
    const std::string& display = x.name;

    const std::string data = TempDir();
    const std::string log = data + "/game.log";
    // QuickLevelAssets runs while this argument list is built, so the altered copy and the data
    // folder are ready before the game starts. The fixed seed keeps the level's random draws the
    // same from run to run.
    Child game({WRECKCREW_BINARY, "--window", "540x960", "--seed", "1", "--data-dir", data, "--log-level",
                "info", "--assets", QuickLevelAssets(data)},
               {"DISPLAY=" + display}, log);
    // The HUD is up once its layout is logged ("False": two buy buttons).
    ASSERT_TRUE(WaitFor(log, "[info] False", 1, 60)) << ReadFile(log);
    // The x is the middle of the 720 wide design less 85, which hits the left one of the two
    // buttons.
    ASSERT_TRUE(ClickUntil(display, 360 - 85, 1160, log, "bought a DrillWorker", 1))  // the drill worker's
        << ReadFile(log);
    // The level ends (one drill worker rarely wins it); a click on the result button starts the next
    // attempt.
    ASSERT_TRUE(WaitFor(log, " shows level 1", 1, kWindowedLevelSeconds)) << ReadFile(log);
    // The first attempt's layout line is still in the log, so only a second one proves that the
    // level was started anew.
    EXPECT_TRUE(ClickUntil(display, 360, 1110, log, "[info] False", 2)) << ReadFile(log);
    // Stopped before the log is read for the last time, so that the text no longer grows.
    game.Stop();
    const std::string text = ReadFile(log);
    EXPECT_NE(text.find("bought a DrillWorker for 20:"), std::string::npos);
}

namespace {
// The one replay a run left in its data folder.
std::string TheReplay(const std::string& data) {
    std::vector<std::string> found;
    // The iterator throws when the folder is missing, which ends the test. With several files the
    // expectation below fails, and the one listed first is returned.
    for (const auto& e : std::filesystem::directory_iterator(data + "/replays"))
        found.push_back(e.path().string());
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? "" : found[0];
}

// How many pixels two screenshots of the same size differ in; -1 when either cannot be read.
long DifferentPixels(const std::string& a, const std::string& b) {
    auto decode = [](const std::string& path) {
        // The file's bytes are read into a string that must outlive the decoding, because the span
        // only points into it.
        const std::string bytes = ReadFile(path);
        std::string error;
        return engine::ImageDecoder::Decode(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    };
    auto x = decode(a), y = decode(b);
    // Pictures of different sizes give -1 as well. Comparing them would pair the wrong pixels and
    // could read past the end of the smaller one.
    if (!x || !y || x->width != y->width || x->height != y->height) return -1;
    long n = 0;
    // Steps over four bytes, one RGBA pixel, at a time. The comparison adds 0 or 1, so a pixel
    // that differs in all four channels counts once.
    for (size_t i = 0; i + 3 < x->rgba.size(); i += 4)
        n += !std::equal(x->rgba.begin() + static_cast<long>(i), x->rgba.begin() + static_cast<long>(i) + 4,
                         y->rgba.begin() + static_cast<long>(i));
    return n;
}
}  // namespace

TEST(Executable, AWindowedLevelPlaysAgainHeadlessFromItsReplay) {
    if (!Exists("Xvfb") || !Exists("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
    // Starts at 270 to stay clear of the 70 to 269 that the other windowed case can take.
    testsupport::VirtualDisplay x(270 + ::getpid() % 200, "600x1000x24");
    if (!x.ready) GTEST_SKIP() << "Xvfb did not start";
    const std::string& display = x.name;

    const std::string data = TempDir() + "/windowed";
    std::filesystem::create_directories(data);
    const std::string log = data + "/game.log";
    // Kept in a variable because the replay must run on the same altered resources. With the
    // built-in platform speed the recorded clicks would meet a different level.
    const std::string assets = QuickLevelAssets(data);
    Child game({WRECKCREW_BINARY, "--window", "540x960", "--seed", "1", "--data-dir", data, "--levels", "1",
                "--assets", assets, "--screenshot", data + "/window.png", "--report", data + "/window.json"},
               {"DISPLAY=" + display}, log);
    ASSERT_TRUE(WaitFor(log, "[info] False", 1, 60)) << ReadFile(log);
    ASSERT_TRUE(ClickUntil(display, 360 - 85, 1160, log, "bought a DrillWorker", 1))  // the drill worker's
        << ReadFile(log);
    // The level ends, the run stops and writes its report.
    ASSERT_TRUE(WaitFor(data + "/window.json", "\"levels\"", 1, kWindowedLevelSeconds)) << ReadFile(log);
    game.Stop();
    const auto window = nlohmann::json::parse(ReadFile(data + "/window.json"));
    // The number of steps played serves twice, as the step at which the replay takes its
    // screenshot and as the length the replay has to reach.
    const long long steps = window["frames"].get<long long>();
    ASSERT_EQ(window["levels"].size(), 1u);
    // Makes sure that the level was really played to its end, so that the comparison below covers
    // a whole level.
    EXPECT_NE(window["levels"][0]["outcome"], "running");

    const Result r =
        RunGame("replay " + TheReplay(data) + " --headless --assets " + assets + " --screenshot-at " +
                std::to_string(steps) + " " + data + "/replay.png --report -");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto replay = nlohmann::json::parse(r.out);
    EXPECT_EQ(replay["frames"], steps);
    // The whole level records are compared, so a single differing figure in them shows that the
    // replay strayed from the recording.
    EXPECT_EQ(replay["levels"], window["levels"]);
    EXPECT_EQ(replay["windows"], window["windows"]);
    // The window's GL and the offscreen one rasterise a few edge pixels apart; the scene is the same.
    const long differ = DifferentPixels(data + "/window.png", data + "/replay.png");
    // Catches the -1 for pictures that cannot be compared, which would otherwise pass the upper
    // limit below.
    EXPECT_GE(differ, 0);
    // 540 * 960 is 518400 pixels and a two-thousandth of that is 259 in whole numbers, so at most
    // 258 pixels may differ.
    EXPECT_LT(differ, 540 * 960 / 2000);
    std::filesystem::remove_all(data);
}

TEST(Executable, ReplaysKeepTheLastTwentyRunsAndRefuseOtherVersionsAndDamage) {
    const std::string data = TempDir() + "/ring";
    std::filesystem::create_directories(data + "/replays");
    // Makes names with the seconds 10 to 34, all two digits wide, so that sorting by name is
    // sorting by age. With the run's own replay there are 26 files, and six must go to leave 20.
    for (int i = 0; i < 25; ++i)
        std::ofstream(data + "/replays/20200101-0000" + std::to_string(10 + i) + "-1.wcreplay") << "old";
    // The random bot draws from a sequence of its own, so that its run replays without it.
    const Result played = RunGame(
        "--headless --autoplay --bot-strategy random --levels 1 --seed 3 --report - --data-dir " + data);
    ASSERT_EQ(played.code, 0);
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(data + "/replays"))
        kept.push_back(e.path().string());
    // The directory iterator promises no order. After sorting, the new replay is last because its
    // name starts with a later date than 20200101.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 20u);
    const std::string ours = kept.back();
    EXPECT_EQ(ours.find("/20200101-"), std::string::npos) << ours;

    // Standard error is what these say.
    auto replay = [](const std::string& file, const std::string& more = "") {
        // The report and the log are silenced, so that what is left in the output is the message
        // about the replay itself. The count of lines further down depends on this.
        return RunGame("replay " + file + " --headless --report /dev/null --log-level none " + more, true);
    };
    // Replayed without the bot options or the seed, so equal levels show that the file alone holds
    // all the run needs.
    const Result again = RunGame("replay " + ours + " --headless --report -");
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(nlohmann::json::parse(again.out)["levels"], nlohmann::json::parse(played.out)["levels"]);

    wreckcrew::Replay recorded;
    std::string error;
    ASSERT_TRUE(wreckcrew::ReplayFile::Load(ours, recorded, error)) << error;
    EXPECT_EQ(recorded.steps, nlohmann::json::parse(played.out)["frames"].get<uint32_t>());
    EXPECT_EQ(recorded.seed, 3u);
    EXPECT_EQ(recorded.inputBy, "bot");
    // Changing one field of a loaded replay and saving it again gives a well-formed file that
    // differs only in its version, so the refusal has no other cause.
    recorded.gameVersion = "0.9.0";
    ASSERT_TRUE(wreckcrew::ReplayFile::Save(data + "/old.wcreplay", recorded, error)) << error;
    Result r = replay(data + "/old.wcreplay");
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("not played: it was recorded by version 0.9.0 and this is version"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    // The same file plays with --force, but the message remains as a warning.
    r = replay(data + "/old.wcreplay", "--force");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("warning: " + data + "/old.wcreplay: it was recorded by version 0.9.0"),
              std::string::npos)
        << r.out;

    // A folder the replay cannot be written to costs one warning, not the run.
    const std::string blocked = data + "/blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked + "/replays") << "a file where the folder goes";
    r = RunGame("--headless --frames 30 --report - --data-dir " + blocked);
    EXPECT_EQ(r.code, 0);
    // A normal run may have warnings of its own, so the blocked run is held against a control of
    // the same length, also on a new folder, and must have exactly one more.
    const Result control = RunGame("--headless --frames 30 --report - --data-dir " + data + "/control");
    EXPECT_EQ(nlohmann::json::parse(r.out)["warnings"].get<int>(),
              nlohmann::json::parse(control.out)["warnings"].get<int>() + 1);

    const std::string bytes = ReadFile(ours);
    // Half of the bytes leaves a file that begins properly and ends too soon. Binary mode keeps
    // the bytes as they were recorded.
    std::ofstream(data + "/cut.wcreplay", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    r = replay(data + "/cut.wcreplay");
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("cut.wcreplay: header: the file is cut short"), std::string::npos) << r.out;
    std::filesystem::remove_all(data);
}

TEST(Executable, AReplayHoldsStillWhereItsRecordingLostTheFocus) {
    const std::string data = TempDir() + "/focus";
    ASSERT_EQ(RunGame("--headless --frames 200 --report /dev/null --data-dir " + data).code, 0);
    wreckcrew::Replay recorded;
    std::string error;
    ASSERT_TRUE(wreckcrew::ReplayFile::Load(TheReplay(data), recorded, error)) << error;
    // The window went to the background for steps 20 to 109.
    recorded.events.insert(recorded.events.end(), {{20, engine::InputEventKind::Focus, 0, 0, 0, 0},
                                                   {110, engine::InputEventKind::Focus, 0, 1, 0, 0}});
    ASSERT_TRUE(wreckcrew::ReplayFile::Save(data + "/away.wcreplay", recorded, error)) << error;
    const Result r = RunGame("replay " + data + "/away.wcreplay --headless --report -");
    ASSERT_EQ(r.code, 0);
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["frames"], 200);
    // Focus is lost at step 20 and returns at step 110, so 90 of the 200 steps do not move the
    // game and 200 - 90 = 110 do. At 60 a second that is about 1.833 s, while the frame count
    // stays at 200.
    EXPECT_NEAR(report["simulated_seconds"].get<double>(), 110.0 / 60.0, 1e-3);
    std::filesystem::remove_all(data);
}

TEST(Executable, AWonLevelIsNotPlayedAgainAfterARestartAndARunningLevelReportsItsFigures) {
    const std::string data = TempDir() + "_next";
    // Both runs share this data folder. The second one can know of the win only from what the
    // first one stored there.
    const std::string base = "--headless --autoplay --seed 1 --report - --log-level error --data-dir " + data;
    Result won = RunGame(base + " --levels 1");
    ASSERT_EQ(won.code, 0) << won.out;
    const nlohmann::json first = nlohmann::json::parse(won.out)["levels"].at(0);
    EXPECT_EQ(first["level"], 1);
    // The rest of the case rests on this win, so it is an assertion: after a loss the next start
    // would not be at level 2.
    ASSERT_EQ(first["outcome"], "won");
    EXPECT_TRUE(first["cause"].is_null());
    EXPECT_GT(first["platform_hp_left"].get<int>(), 0);
    EXPECT_EQ(first["rooms_destroyed"], first["room_count"]);
    // The next start plays level 2, and quitting in the middle of it reports how far it got.
    Result next = RunGame(base + " --seconds 20");
    ASSERT_EQ(next.code, 0) << next.out;
    const nlohmann::json second = nlohmann::json::parse(next.out)["levels"].at(0);
    EXPECT_EQ(second["level"], 2);
    EXPECT_EQ(second["outcome"], "running");
    EXPECT_GT(second["seconds"].get<double>(), 10.0);
    EXPECT_GT(second["rooms_destroyed"].get<int>(), 0);
    EXPECT_GT(second["room_count"].get<int>(), first["room_count"].get<int>());
    // Its rooms count in the crew's strength as they would on a loss.
    const int stored = std::stoi(RunGame("prefs get DestroyRoomCount --data-dir " + data).out);
    // The won level adds all of its rooms and the unfinished one those destroyed so far. With 12
    // rooms in the first and 5 destroyed in the second, 17 must be stored.
    EXPECT_EQ(stored, first["room_count"].get<int>() + second["rooms_destroyed"].get<int>());
    std::filesystem::remove_all(data);
}

TEST(Executable, AQuitAfterTheBallsReleaseKeepsTheTutorialsLesson) {
    // The lesson waits for the level's end; a quit before it keeps the lesson too.
    const std::string data = TempDir() + "_lesson";
    Result r = RunGame(
        "--headless --autoplay --seed 1 --frames 1800 --report - --log-level error --data-dir " + data);
    ASSERT_EQ(r.code, 0) << r.out;
    // Makes sure that the quit came before the level's end. Had the level finished within these
    // 1800 steps (30 s), its end could have stored the lesson and the next check would prove
    // nothing.
    ASSERT_EQ(nlohmann::json::parse(r.out)["levels"].at(0)["outcome"], "running");
    EXPECT_EQ(RunGame("prefs get TutorialBallDone --data-dir " + data).out, "1\n");
    std::filesystem::remove_all(data);
}

TEST(Executable, SdkStartUpKeepsTheInstallAndLogsItsEvents) {
    std::string data = TempDir() + "_sdk";
    ASSERT_EQ(RunGame("--headless --frames 300 --country DE --data-dir " + data).code, 0);
    // Kept to compare after the second run, which must find this install and not write a new time.
    std::string firstInstall = RunGame("prefs get zefnook_installation_utc --data-dir " + data).out;
    EXPECT_FALSE(firstInstall.empty());
    EXPECT_EQ(RunGame("prefs get zefnook_installation_country --data-dir " + data).out, "DE\n");
    // Only the exit code is checked: the key has to be stored, whatever its value.
    EXPECT_EQ(RunGame("prefs get zefnook_fb_link_cache --data-dir " + data).code, 0);

    std::string cmd = std::string(WRECKCREW_BINARY) +
                      " --headless --frames 300 --log-level info --data-dir " + data + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string second;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) second.append(buf.data(), n);
    ASSERT_EQ(pclose(p), 0);
    EXPECT_NE(second.find("installed earlier"), std::string::npos) << second;
    EXPECT_EQ(RunGame("prefs get zefnook_installation_utc --data-dir " + data).out, firstInstall);

    Result events = RunGame("events --data-dir " + data);
    EXPECT_EQ(events.code, 0);
    EXPECT_NE(events.out.find("analytics  first_open"), std::string::npos) << events.out;
    size_t sessions = 0;
    // Moving on by one character after a match keeps the search from finding the same place again.
    // Two games ran on this folder, so two sessions are expected; the prefs commands in between
    // must add none.
    for (size_t at = 0; (at = events.out.find("session_start", at)) != std::string::npos; ++at) ++sessions;
    EXPECT_EQ(sessions, 2u);
    Result tail = RunGame("events --tail 1 --data-dir " + data);
    EXPECT_EQ(std::count(tail.out.begin(), tail.out.end(), '\n'), 1);
    // The single line from --tail has to be the very end of the full listing, so it is the newest
    // event and is printed in the same form.
    EXPECT_EQ(events.out.substr(events.out.size() - tail.out.size()), tail.out);
    EXPECT_NE(events.out.find("analytics  game_start game_stage=1"), std::string::npos) << events.out;
    std::filesystem::remove_all(data);
}

TEST(Executable, OutputAndDataFolderFailuresExitNonZero) {
    std::string data = TempDir();
    std::string base = "--headless --frames 2 --data-dir " + data;
    // A plain file used further down as a data folder, which can neither be opened as a folder nor
    // be made into one.
    std::ofstream(data + "/plainfile") << "x";
    struct Case {
        std::string args;
        int code;
    };
    // Code 5 stands for output that could not be written, 6 for an unusable data folder and 2 for
    // an asset folder that does not exist. /dev/full can be opened but refuses every write, so it
    // tests the writing and not just the opening.
    for (const Case& c : {Case{base + " --report " + data + "/no/such/folder/r.json", 5},
                          Case{base + " --report /dev/full", 5}, Case{base + " --report - >/dev/full", 5},
                          Case{"--headless --frames 2 --data-dir " + data + "/plainfile", 6},
                          Case{"prefs clear --data-dir " + data + "/plainfile", 6},
                          Case{"events --data-dir " + data + "/plainfile", 6},
                          Case{base + " --assets " + data + "/no_such_assets", 2}})
        EXPECT_EQ(RunGame(c.args).code, c.code) << c.args;
    std::filesystem::remove_all(data);
}

TEST(Executable, ASecondInstanceOnTheSameDataFolderSaysSoAndExits) {
    std::string data = TempDir();
    std::string error;
    // The lock is taken by this test process, so the game started next meets it as a second
    // instance would.
    ASSERT_EQ(engine::DataDirLock::Acquire(data, error), engine::DataDirLock::Result::Locked) << error;
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + data).code, 7);
    // Even a command that only reads the store is turned away while another process holds the
    // folder.
    EXPECT_EQ(RunGame("prefs list --data-dir " + data).code, 7);
    engine::DataDirLock::Release();
    // The same command as the refused one now succeeds, which shows that the lock alone was the
    // cause.
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + data).code, 0);
    std::filesystem::remove_all(data);
}

TEST(Executable, AnAlteredAssetFolderGivesItsDataErrorThroughAssets) {
    std::string data = TempDir();
    std::filesystem::path assets = std::filesystem::path(data) / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(std::string(WRECKCREW_SOURCE_DIR) + "/assets/Configs", assets / "Configs",
                          std::filesystem::copy_options::recursive);
    // 1e999 is well-formed as JSON but beyond the largest double, about 1.8e308. The folder exists
    // and its data is bad, hence the 3 below and not the 2 of a missing folder.
    std::ofstream(assets / "Configs" / "tblevel.json")
        << R"([{"level_name": "Default", "initial_coin": 1e999}])";
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + data + " --assets " + assets.string()).code, 3);
    std::filesystem::remove_all(data);
}

TEST(Executable, TerminationSignalsEndTheRunInOrder) {
    std::string data = TempDir();
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string report = data + "/report.json";
        // A report from the signal before must not be taken for this one's.
        std::filesystem::remove(report);
        // Forked directly and not run through a shell, because the signal has to reach the game
        // itself and waitpid has to report the game's own end.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::freopen("/dev/null", "w", stderr);
            // A run this long does not end by itself before the signal, so an early and clean exit
            // can only come from the signal.
            execl(WRECKCREW_BINARY, WRECKCREW_BINARY, "--headless", "--seconds", "100000", "--report",
                  report.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the exit handlers and
            // flushing the buffers copied from the test process.
            _exit(127);
        }
        // Signalled once it runs (the data folder's lock file appears at start-up).
        while (!std::filesystem::exists(data + "/.lock"))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        // False when the signal killed the game by its default action. The game has to catch it
        // and leave by a normal exit.
        ASSERT_TRUE(WIFEXITED(status)) << sig;
        EXPECT_EQ(WEXITSTATUS(status), 0) << sig;
        std::ifstream in(report);
        // Having the report shows that the run was wound up and not just cut off. A missing or
        // broken file parses to a discarded value, which contains nothing.
        EXPECT_TRUE(nlohmann::json::parse(in, nullptr, false).contains("frames")) << sig;
        // The next round waits for this file to appear, so one left from this round would let it
        // send its signal too early.
        std::filesystem::remove(data + "/.lock");
    }
    std::filesystem::remove_all(data);
}

TEST(Executable, PrefsSetStoresAValueAsTheKeysStoredType) {
    const std::string data = TempDir() + "_set";
    const std::string at = " --data-dir " + data;
    struct Case {
        std::string args;
        int code;
        std::string listed;  // the key's line in `prefs list` afterwards, when the set is meant to change it
    };
    // The cases run in this order on one folder and build on each other. A refused value must
    // leave the old one: 2.5 is no integer and 99999999999 is above the int limit of 2147483647,
    // so 9 stays. The stored type decides how the text is read, so 1 becomes a float for Volume
    // and 12 stays a string for langue_code.
    for (const Case& c : {Case{"prefs set LevelCount 4", 1, ""},  // not stored: refused without --force
                          Case{"prefs set LevelCount 4 --force", 0, "LevelCount\tint\t4"},
                          Case{"prefs set LevelCount 9", 0, "LevelCount\tint\t9"},
                          Case{"prefs set LevelCount 2.5", 2, "LevelCount\tint\t9"},
                          Case{"prefs set LevelCount 99999999999", 2, "LevelCount\tint\t9"},
                          Case{"prefs set Volume 0.5 --force", 0, "Volume\tfloat\t0.5"},
                          Case{"prefs set Volume nan", 2, "Volume\tfloat\t0.5"},
                          Case{"prefs set Volume 1", 0, "Volume\tfloat\t1"},
                          Case{"prefs set langue_code de --force", 0, "langue_code\tstring\tde"},
                          Case{"prefs set langue_code 12", 0, "langue_code\tstring\t12"}}) {
        EXPECT_EQ(RunGame(c.args + at).code, c.code) << c.args;
        const std::string list = RunGame("prefs list" + at).out;
        if (!c.listed.empty()) {
            EXPECT_NE(list.find(c.listed + "\n"), std::string::npos) << c.args << "\n" << list;
        }
    }
    // Position 0 means that the listing starts with LevelCount's line, with no heading before it.
    EXPECT_EQ(RunGame("prefs list" + at).out.find("LevelCount\t"), 0u);
    std::filesystem::remove_all(data);
}

TEST(Executable, TheDataFolderFollowsTheXdgRulesAndNeedsAHome) {
    const std::string home = TempDir() + "_home";
    std::filesystem::create_directories(home);
    const std::string bin = WRECKCREW_BINARY;
    // Runs from inside home, so that a relative path taken literally would show up there. The
    // variables are set by env for this one command, and the callers decode the returned wait
    // status.
    auto run = [&](const std::string& env, const std::string& args) {
        return std::system(
            ("cd " + home + " && env " + env + " " + bin + " " + args + " >/dev/null 2>&1").c_str());
    };
    // Without HOME the game refuses instead of writing to a folder every user shares.
    EXPECT_EQ(WEXITSTATUS(run("-u HOME -u XDG_DATA_HOME", "--headless --frames 2")), 6);
    EXPECT_EQ(WEXITSTATUS(run("-u HOME -u XDG_DATA_HOME", "prefs list")), 6);
    // A relative XDG_DATA_HOME counts as not set, so with HOME missing too there is no folder to
    // use.
    EXPECT_EQ(WEXITSTATUS(run("-u HOME XDG_DATA_HOME=relative", "prefs list")), 6);
    EXPECT_EQ(WEXITSTATUS(run("-u HOME -u XDG_DATA_HOME", "events")), 6);
    EXPECT_EQ(WEXITSTATUS(run("-u HOME -u XDG_DATA_HOME", "prefs list --data-dir " + home + "/given")), 0);
    // The runs that keep a folder of their own need none: the offscreen bot and a replay.
    const std::string away = "-u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY";
    EXPECT_EQ(WEXITSTATUS(run(away, "--frames 2")), 0);
    EXPECT_EQ(WEXITSTATUS(run("HOME=" + home, "--headless --frames 2")), 0);
    std::string recorded;
    // Only the run just before used this home's default folder, so the loop finds its one replay.
    for (const auto& e : std::filesystem::directory_iterator(home + "/.local/share/wreckcrew/replays"))
        recorded = e.path().string();
    EXPECT_EQ(WEXITSTATUS(run(away, "replay " + recorded + " --headless --report /dev/null")), 0);
    // Cleared so that the file found after the next run must have been written by that run.
    std::filesystem::remove_all(home + "/.local");
    // A relative XDG_DATA_HOME is ignored: the data goes under HOME.
    EXPECT_EQ(WEXITSTATUS(run("HOME=" + home + " XDG_DATA_HOME=relative", "--headless --frames 2")), 0);
    EXPECT_TRUE(std::filesystem::exists(home + "/.local/share/wreckcrew/prefs.sqlite"));
    // The run's working folder is home, so this is where the data would be if the relative value
    // had been used.
    EXPECT_FALSE(std::filesystem::exists(home + "/relative"));
    EXPECT_EQ(WEXITSTATUS(run("HOME=" + home + " XDG_DATA_HOME=" + home + "/xdg", "--headless --frames 2")),
              0);
    EXPECT_TRUE(std::filesystem::exists(home + "/xdg/wreckcrew/prefs.sqlite"));
    std::filesystem::remove_all(home);
}

TEST(Executable, AnOffscreenBotRunKeepsOutOfThePlayersSaves) {
    const std::string home = TempDir() + "_bot";
    // The variables are cleared for this command alone, and HOME points to a path of the test's
    // own, where any stray save would be found.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME=" + home + " " +
                            WRECKCREW_BINARY + " --frames 30 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    EXPECT_EQ(pclose(p), 0) << out;
    EXPECT_NE(out.find("playing offscreen with the bot in a throw-away data folder"), std::string::npos)
        << out;
    EXPECT_FALSE(std::filesystem::exists(home + "/.local/share/wreckcrew")) << out;
    // The throw-away folder goes with the run.
    const size_t at = out.find("throw-away data folder (");
    ASSERT_NE(at, std::string::npos);
    // Cuts the folder's path out of the message, from after the bracket up to the next comma. From
    // "throw-away data folder (/tmp/a, ..." it takes "/tmp/a". A change to that wording breaks
    // this step.
    const size_t from = at + std::strlen("throw-away data folder (");
    EXPECT_FALSE(std::filesystem::exists(out.substr(from, out.find(',', from) - from)));
    std::filesystem::remove_all(home);
}

TEST(Executable, VersionAndHelpPrintAndExitZero) {
    Result version = RunGame("--version");
    EXPECT_EQ(version.code, 0);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the name.
    EXPECT_EQ(version.out.rfind("wreckcrew ", 0), 0u) << version.out;
    Result help = RunGame("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: wreckcrew"), std::string::npos);
    EXPECT_EQ(RunGame("-h").out, help.out);
    // Help that cannot be written counts as failed output, just like a report.
    EXPECT_EQ(RunGame("--help >/dev/full").code, 5);
}

TEST(Executable, DeletingTheLockFileUnderARunningGameStillKeepsASecondOneOut) {
    std::string data = TempDir();
    std::string error;
    ASSERT_EQ(engine::DataDirLock::Acquire(data, error), engine::DataDirLock::Result::Locked) << error;
    // A newcomer finds no .lock at this path, so its refusal cannot rest on finding that file.
    std::filesystem::remove(data + "/.lock");
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + data).code, 7);
    EXPECT_EQ(RunGame("prefs list --data-dir " + data).code, 7);
    engine::DataDirLock::Release();
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + data).code, 0);
    std::filesystem::remove_all(data);
}

namespace {
// A copy of the built-in resources with one file replaced.
std::filesystem::path AlteredAssets(const std::string& data, const std::string& file,
                                    const std::string& text) {
    const std::filesystem::path assets = std::filesystem::path(data) / "assets";
    // Removes the copy of the case before. Its altered file must not remain, and the copy below
    // would throw on files that exist.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(data);
    std::filesystem::copy(std::string(WRECKCREW_SOURCE_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    // The path is relative to the assets folder, and its subfolder must be there already, because
    // opening a stream creates no folders.
    std::ofstream(assets / file, std::ios::trunc) << text;
    return assets;
}
}  // namespace

TEST(Executable, DamagedStartUpDataEndsTheNormalStartAsADataError) {
    const std::string data = TempDir() + "_startup";
    std::string room;
    {
        std::ifstream in(std::string(WRECKCREW_SOURCE_DIR) + "/assets/Prefabs/Rooms/NormalRoom.prefab");
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& c : j["components"])
            if (c["type"] == "BoxCollider") c["size"] = {0, 0, 0};  // no hit can reach the room
        // Valid JSON that loads without a syntax error, so this case needs a check of what the
        // data means and not only of its form.
        room = j.dump();
    }
    struct Case {
        const char* file;
        std::string text;
    };
    // The damage goes from an empty file, null, a wrong type and text cut off in the middle to
    // well-formed scenes that lack what the start needs. All of them must end with the same code.
    for (const Case& c : {Case{"Scenes/Game.scene", ""}, Case{"Scenes/Game.scene", "null"},
                          Case{"Scenes/Game.scene", R"({"roots": [{"name": 7}]})"},
                          Case{"Scenes/Game.scene", R"({"roots": [{"name": "Building", "comp)"},
                          Case{"Scenes/Preload.scene", R"({"roots": []})"},
                          Case{"Scenes/Preload.scene", R"({"roots": [{"name": "PreloadInit"}]})"},
                          Case{"Prefabs/Rooms/NormalRoom.prefab", room}}) {
        // Names the failing case in the output. The text is cut to 40 characters because the room
        // prefab is long.
        SCOPED_TRACE(std::string(c.file) + " " + c.text.substr(0, 40));
        const auto assets = AlteredAssets(data, c.file, c.text);
        // With new saves, each case goes through the same first start and nothing stored by the
        // one before changes its path.
        std::filesystem::remove_all(data + "/saves");
        // The normal start, as a player's: through the loading screen to the game.
        EXPECT_EQ(RunGame("--headless --autoplay --levels 1 --data-dir " + data + "/saves --assets " +
                          assets.string())
                      .code,
                  3);
    }
    std::filesystem::remove_all(data);
}

TEST(Executable, ARunWhoseSavesAreRefusedExitsSixAndTheStoreKeepsItsProgress) {
    const std::string data = TempDir() + "_refused";
    std::filesystem::remove_all(data);
    // Creates the store with a known value, which also makes the prefs table that the triggers
    // below need.
    ASSERT_EQ(RunGame("prefs set LevelCount 3 --force --data-dir " + data).code, 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
        // The triggers make SQLite abort inserts and deletes on the table, while the file can
        // still be opened and read. The game thus starts normally and fails only when it saves.
        ASSERT_EQ(
            sqlite3_exec(
                db,
                "CREATE TRIGGER refuse_new BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
                "CREATE TRIGGER refuse_change BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        // Closed before the game runs, so that this connection cannot be what stands in the way of
        // its writes.
        sqlite3_close(db);
    }
    EXPECT_EQ(RunGame("--headless --levels 1 --data-dir " + data).code, 6);
    Result stored = RunGame("prefs get LevelCount --data-dir " + data);
    EXPECT_EQ(stored.code, 0);
    // Reading fires no trigger, so this shows the value set before the run, unharmed by the
    // refused saves.
    EXPECT_EQ(stored.out, "3\n");
    std::filesystem::remove_all(data);
}
