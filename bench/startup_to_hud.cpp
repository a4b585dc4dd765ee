// The game as a person starts it: the executable from process start until its first frame is drawn
// with the heads-up display open and taking touches (offscreen, and in a window when there is a
// display), and the peak memory of a whole level. Each iteration runs the real binary (next to the
// benchmarks' folder) and times it to its exit, so the figure is an upper bound that includes the
// teardown.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
std::filesystem::path g_binary;

struct Run {
    bool ok = false;
    double seconds = 0;
    long maxRssKb = 0;
};

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("wreckcrew_bench_start_" + std::to_string(::getpid()));
}

// A first start gets a fresh data folder; a later one the folder an earlier run left.
enum class Start { Headless, FirstInAWindow, LaterInAWindow };

Run RunGame(std::vector<std::string> args, Start how = Start::Headless) {
    const auto data = DataFolder();
    if (how != Start::LaterInAWindow) std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    args.insert(args.begin(), g_binary.string());
    if (how == Start::Headless) args.emplace_back("--headless");
    for (const char* a : {"--seed", "1", "--log-level", "none", "--data-dir"}) args.emplace_back(a);
    args.push_back(data.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    pid_t pid = -1;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        r.maxRssKb = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&files);
    if (how != Start::LaterInAWindow) std::filesystem::remove_all(data);
    return r;
}

// One frame: the start-up opens the preload window, which loads the level, whose building opens the
// heads-up display, all within the first frame; the screenshot draws that frame offscreen.
void BM_StartToFirstHudFrame(benchmark::State& state) {
    const std::string shot = (std::filesystem::temp_directory_path() / "wreckcrew_bench_start.png").string();
    for (auto _ : state) {
        Run r = RunGame({"--frames", "1", "--screenshot", shot});
        if (!r.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(r.seconds);
    }
}
BENCHMARK(BM_StartToFirstHudFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// In a window: the preload window's frame shows the first step, the heads-up display's the second
// (the level loads once the start-up's package and consent step have come in). Argument 0 is a
// player's first start (the data folder is made), 1 a later one.
void BM_StartToFirstHudFrameWindowed(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display (DISPLAY), such as an Xvfb");
        return;
    }
    const Start start = state.range(0) == 0 ? Start::FirstInAWindow : Start::LaterInAWindow;
    if (start == Start::LaterInAWindow) {
        std::filesystem::remove_all(DataFolder());
        RunGame({"--frames", "2"}, start);
    }
    for (auto _ : state) {
        Run r = RunGame({"--frames", "2"}, start);
        if (!r.ok) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(r.seconds);
    }
    std::filesystem::remove_all(DataFolder());
}
BENCHMARK(BM_StartToFirstHudFrameWindowed)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A whole first level with the bot, drawn offscreen at its end: the process's peak resident memory.
void BM_LevelPeakMemory(benchmark::State& state) {
    const std::string shot = (std::filesystem::temp_directory_path() / "wreckcrew_bench_level.png").string();
    long peak = 0;
    for (auto _ : state) {
        Run r = RunGame({"--autoplay", "--levels", "1", "--screenshot", shot});
        if (!r.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        peak = std::max(peak, r.maxRssKb);
        state.SetIterationTime(r.seconds);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_LevelPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace

int main(int argc, char** argv) {
    g_binary = std::filesystem::absolute(argv[0]).parent_path().parent_path() / "wreckcrew";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
