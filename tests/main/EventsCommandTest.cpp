/*
 * Runs the events command inside the test process on a small analytics folder and checks its
 * return code, standard output and standard error. The fixture makes the folder and points the
 * persistent data path at it; a test then writes its files and calls Run. Damage that only earns a
 * warning returns 0, a broken whole line returns 1, and the good record is printed either way.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileRoots.h"
#include "main/EventsCommand.h"

namespace {

namespace fs = std::filesystem;

class EventsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; tests within one process
        // share the name, hence the removal first.
        dir = fs::temp_directory_path() / ("events_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "analytics");
        engine::FileRoots::SetPersistentDataPath(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int Run(std::string& out, std::string& err) {
        // Each capture lasts until its text is fetched below, which also restores the stream.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = wreckcrew::RunEventsCommand(wreckcrew::Options{});
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    fs::path dir;
};

const char* kRecord = R"({"time":"2027-01-01T00:00:00Z","source":"analytics","event":"game_start"})";

TEST_F(EventsCommandTest, ACutLastLineAndAPipeAreSkippedWithAWarning) {
    {
        // The temporary stream closes at the end of the statement, so the data is written before
        // the command reads it.
        std::ofstream(dir / "analytics" / "2027-01-01.jsonl") << kRecord << "\n"
                                                              << R"({"time":"2027-01-01T00:0)";
    }
    // Opening a pipe for reading normally blocks until a writer appears, so a command that tried
    // would hang here.
    ASSERT_EQ(::mkfifo((dir / "analytics" / "2027-01-02.jsonl").c_str(), 0600), 0);
    std::string out, err;
    EXPECT_EQ(Run(out, err), 0);
    EXPECT_NE(out.find("game_start"), std::string::npos);
    EXPECT_NE(err.find("2027-01-01.jsonl:2: a cut last line"), std::string::npos) << err;
    EXPECT_NE(err.find("2027-01-02.jsonl: not a regular file"), std::string::npos) << err;
}

TEST_F(EventsCommandTest, ABrokenOrOverlongWholeLineIsNamedAndFails) {
    {
        // The good record comes last, to show that reading goes on past both bad lines.
        std::ofstream(dir / "analytics" / "2027-01-01.jsonl") << "{not json\n"
                                                              << std::string(100000, 'x') << "\n"
                                                              << kRecord << "\n";
    }
    std::string out, err;
    EXPECT_EQ(Run(out, err), 1);
    EXPECT_NE(err.find("2027-01-01.jsonl:1: not an event record"), std::string::npos) << err;
    EXPECT_NE(err.find("2027-01-01.jsonl:2: not an event record"), std::string::npos) << err;
    EXPECT_NE(out.find("game_start"), std::string::npos);
}

}  // namespace
