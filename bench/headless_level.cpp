// How fast a headless level runs with the bot, and how many heap allocations a frame of steady play
// makes. One iteration plays the scene "Game" from its start to its end (won or lost).
#include <benchmark/benchmark.h>

#include "bench/BotRun.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "main/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/config/ConfigManager.h"
#include "main/bot/AutoPlay.h"

namespace {
// Counts heap allocations made through the operator new below, on whichever thread. It is never
// reset, so a frame's share is the difference of two readings taken around its Tick. Relaxed order
// is enough because the number guards no other data.
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Counting replaces the global allocator pair; malloc/free back it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
void BM_HeadlessLevelWithBot(benchmark::State& state) {
    auto prefs = bench::StartBotRun(state, "wreckcrew_bench_prefs.sqlite");
    if (prefs.empty()) return;
    const float dt = 1.0f / 60.0f;
    double simulated = 0, wall = 0;
    long long frames = 0, quietFrames = 0, quietFramesAllocating = 0, quietAllocations = 0;
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Game");
        // Read after the scene load, because the count carries on from one iteration to the next:
        // this level is over once the count differs from this value.
        int endedBefore = wreckcrew::RunReport::inst().endedLevels();
        auto start = std::chrono::steady_clock::now();
        double levelStart = engine::Time::time();
        // A level that does not end by itself is cut off after 600 simulated seconds, about 36,000
        // frames if each adds 1/60 s.
        while (wreckcrew::RunReport::inst().endedLevels() == endedBefore && engine::Time::time() - levelStart < 600) {
            size_t objectsBefore = engine::Runtime::inst().liveObjectCount();
            long long allocBefore = g_allocations.load(std::memory_order_relaxed);
            engine::Runtime::inst().Tick(dt, static_cast<float>(engine::Time::realtimeSinceStartup() + dt));
            long long allocs = g_allocations.load(std::memory_order_relaxed) - allocBefore;
            // Frames add up over the iterations, so the warm-up of 120 frames (2 s) is left out of
            // the steady figures once, at the start of the run, and not again for each level.
            ++frames;
            // A frame in which nothing was created or destroyed is steady play.
            if (engine::Runtime::inst().liveObjectCount() == objectsBefore && frames > 120) {
                ++quietFrames;
                quietAllocations += allocs;
                quietFramesAllocating += allocs > 0;
            }
        }
        // The clock started after LoadSceneNow, so x_realtime leaves loading out, while the
        // benchmark's own time per iteration includes it. 90 simulated seconds in 1.5 s of wall
        // time give 60.
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine::Time::time() - levelStart;
    }
    state.counters["x_realtime"] = simulated / wall;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["steady_frames"] = static_cast<double>(quietFrames);
    state.counters["steady_frames_allocating"] = static_cast<double>(quietFramesAllocating);
    state.counters["allocs_per_steady_frame"] = quietFrames ? static_cast<double>(quietAllocations) / quietFrames : 0;
    // The preferences are closed before their file is deleted.
    engine::PlayerPrefs::Close();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_HeadlessLevelWithBot)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
