// The game as a person starts it: the executable from process start until its first frame is drawn
// (offscreen) with the heads-up display open and taking touches, and the peak memory of a whole level.
// Each iteration runs the real binary (next to the benchmarks' folder) and times it to its exit, so the
// figure is an upper bound that includes the teardown.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

Run RunGame(std::vector<std::string> args) {
    const auto data =
        std::filesystem::temp_directory_path() / ("wreckcrew_bench_start_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    args.insert(args.begin(), g_binary.string());
    for (const char* a : {"--headless", "--seed", "1", "--log-level", "none", "--data-dir"})
        args.emplace_back(a);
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
    std::filesystem::remove_all(data);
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
