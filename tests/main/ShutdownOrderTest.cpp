/*
 * Runs the game binary as a child process to three different ends and reads its log through a
 * pipe. The lines about started services give the expected order of the stop lines of the same
 * run, so a new service needs no change here as long as it logs both. Each case has its own data
 * directory, removed before and after.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
struct LoggedRun {
    int code = -1;
    std::vector<std::string> started;
    std::vector<std::string> stopped;
};

// Runs a shell command whose standard error is the game's log, and keeps the start and stop lines.
LoggedRun RunLogged(const std::string& command) {
    LoggedRun r;
    FILE* p = popen(command.c_str(), "r");
    std::string log;
    std::array<char, 4096> buf;
    // The pipe is read to its end before pclose, so a child with a long log cannot block on a full
    // pipe while the test waits for it.
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) log.append(buf.data(), n);
    int status = pclose(p);
    // A shell ended by a signal has no exit code; -1 matches none of the expected codes, so such a
    // run fails.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        // A last line without a newline still counts: it ends at the log's size, and the step past
        // it ends the loop.
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(at, end - at);
        at = end + 1;
        // Only a prefix at the very start of a line counts: "[info] started the audio device" is
        // kept as "the audio device".
        for (auto [prefix, into] :
             {std::pair{"[info] started ", &r.started}, std::pair{"[info] stopped ", &r.stopped}})
            if (line.rfind(prefix, 0) == 0) into->push_back(line.substr(std::string(prefix).size()));
    }
    return r;
}

// Gives a path and creates nothing. Clearing it matters for the signalled case, whose shell loop
// takes the .lock file as the sign that the game is up; an old one would end the wait too early.
std::string DataDir(const char* name) {
    auto d = std::filesystem::temp_directory_path() / ("wc_stop_" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(d);
    return d.string();
}

// The scene first, then every service last-started first, then the preferences.
std::vector<std::string> ExpectedStops(std::vector<std::string> started) {
    std::vector<std::string> stops{"the scene"};
    stops.insert(stops.end(), started.rbegin(), started.rend());
    stops.push_back("the preferences store");
    return stops;
}
}  // namespace

TEST(ShutdownOrder, EveryWayOutStopsTheServicesInTheReverseOrderOfTheirStart) {
    const std::string bin = WRECKCREW_BINARY;
    struct Case {
        const char* name;
        std::string command;
        int code;
        const char* alsoStarted;
    };
    const std::string played = DataDir("played"), failed = DataDir("failed"),
                      signalled = DataDir("signalled");
    // The order of the redirections matters: "2>&1 >/dev/null" ties standard error to the pipe
    // first and then drops standard output, while the other way round both would be dropped. In
    // the signal case the final wait makes the game's exit code that of the shell.
    const std::vector<Case> cases{
        {"a played level",
         bin + " --headless --autoplay --levels 1 --seed 1 --data-dir " + played + " 2>&1 >/dev/null", 0,
         "the SDK worker"},
        {"a failed start", bin + " --headless --scene NoSuchScene --data-dir " + failed + " 2>&1 >/dev/null",
         3, "the audio device"},
        {"a termination signal",
         "(" + bin + " --headless --seconds 100000 --data-dir " + signalled +
             " >/dev/null & pid=$!; until [ -e " + signalled +
             "/.lock ]; do sleep 0.05; done; sleep 1; kill -TERM $pid; wait $pid) 2>&1",
         0, "the SDK worker"},
    };
    for (const Case& c : cases) {
        LoggedRun r = RunLogged(c.command);
        EXPECT_EQ(r.code, c.code) << c.name;
        // The audio device opens before the start scene; the start scene starts the SDK worker.
        ASSERT_FALSE(r.started.empty()) << c.name;
        EXPECT_EQ(r.started.front(), "the audio device") << c.name;
        EXPECT_NE(std::find(r.started.begin(), r.started.end(), c.alsoStarted), r.started.end()) << c.name;
        EXPECT_EQ(r.stopped, ExpectedStops(r.started)) << c.name;
    }
    for (const std::string& d : {played, failed, signalled}) std::filesystem::remove_all(d);
}
