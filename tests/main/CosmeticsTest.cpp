// What only shows (debris, ragdolls, the platform's wreck, flying pieces, ropes) decides nothing: a run
// that leaves it still reports exactly what a run that keeps it moving reports.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct BotRun {
    const char* strategy;
    int seed;
    int levels;
};

void PrintTo(const BotRun& r, std::ostream* os) {
    *os << r.strategy << " seed " << r.seed;
}

// The report of a headless bot run in a fresh data folder, without its wall-clock time.
nlohmann::json Report(const BotRun& run, bool cosmetic) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("wc_cosmetic_" + std::to_string(::getpid()) + (cosmetic ? "_on" : "_off"));
    std::filesystem::remove_all(data);
    std::string cmd = std::string(WRECKCREW_BINARY) + " --headless --scene Game --autoplay --levels " +
                      std::to_string(run.levels) + " --seed " + std::to_string(run.seed) +
                      " --bot-strategy " + run.strategy + " --report - --data-dir " + data.string() +
                      (cosmetic ? " --cosmetics" : "") + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    std::filesystem::remove_all(data);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    if (j.is_object()) j.erase("wall_seconds");
    return j;
}

class Cosmetics : public ::testing::TestWithParam<BotRun> {};

TEST_P(Cosmetics, LeavesTheReportUnchanged) {
    const nlohmann::json shown = Report(GetParam(), true);
    const nlohmann::json bare = Report(GetParam(), false);
    ASSERT_TRUE(shown.is_object());
    ASSERT_FALSE(shown["levels"].empty());
    EXPECT_EQ(shown.dump(2), bare.dump(2));
}

// A win with every worker bought, a loss and its replay, and random spending, each on another seed.
INSTANTIATE_TEST_SUITE_P(Strategies, Cosmetics,
                         ::testing::Values(BotRun{"greedy", 3, 1}, BotRun{"passive", 1, 2},
                                           BotRun{"random", 2, 1}, BotRun{"hammer", 5, 1}),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param.strategy) + "Seed" +
                                    std::to_string(testInfo.param.seed);
                         });

}  // namespace
