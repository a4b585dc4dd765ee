#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {
struct Result {
    int code;
    std::string out;
};
// Runs the game's executable with a shell command line; standard error is dropped.
Result RunGame(const std::string& args) {
    std::string cmd = std::string(WRECKCREW_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
std::string TempDir() {
    auto d = std::filesystem::temp_directory_path() / ("wc_exe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}
}  // namespace

TEST(Executable, HeadlessRunPrintsOnlyTheReport) {
    std::string data = TempDir();
    Result r = RunGame("--headless --frames 30 --report - --data-dir " + data);
    ASSERT_EQ(r.code, 0);
    auto j = nlohmann::json::parse(r.out);  // the report is the whole of standard output
    EXPECT_EQ(j["frames"], 30);
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 0.5, 1e-3);
    EXPECT_TRUE(j["levels"].is_array());
    EXPECT_TRUE(j["windows"].is_array());
    std::filesystem::remove_all(data);
}

TEST(Executable, BadArgumentsExitWithTwo) {
    EXPECT_EQ(RunGame("--frames nope").code, 2);
    EXPECT_EQ(RunGame("--scene").code, 2);
    EXPECT_EQ(RunGame("--headless --frames 1 --lang klingon").code, 2);
}

TEST(Executable, UnknownSceneIsAFatalDataError) {
    std::string data = TempDir();
    EXPECT_EQ(RunGame("--headless --frames 1 --scene NoSuchScene --data-dir " + data).code, 3);
    std::filesystem::remove_all(data);
}

TEST(Executable, PrefsCommandsListGetAndClear) {
    std::string data = TempDir();
    Result r = RunGame("prefs list --data-dir " + data);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(RunGame("prefs get LevelCount --data-dir " + data).code, 1);
    EXPECT_EQ(RunGame("prefs clear --data-dir " + data).code, 0);
    std::filesystem::remove_all(data);
}
