// How fast a headless level runs with the bot, and how many heap allocations a frame of steady play
// makes. One iteration plays the scene "Game" from its start to its end (won or lost). The argument says
// whether what only shows is kept moving (1, as in a run that draws) or left still (0, as in a headless
// run without a screenshot). And what a load of "Game" costs after the first, as between two levels.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BotRun.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/config/ConfigManager.h"
#include "main/RunReport.h"
#include "main/bot/AutoPlay.h"
#include "tests/support/CountingMalloc.h"

namespace {
// Counts heap allocations made through the operator new below, on whichever thread. It is never
// reset, so a frame's share is the difference of two readings taken around its Tick. Relaxed order
// is enough because the number guards no other data.
std::atomic<long long> g_allocations{0};
}

// Every heap allocation of the process, counted at malloc.
void OnCountedAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}

namespace {
void BM_HeadlessLevelWithBot(benchmark::State& state) {
    auto prefs = bench::StartBotRun(state, "wreckcrew_bench_prefs.sqlite");
    if (prefs.empty()) return;
    const bool cosmetics = state.range(0) != 0;
    engine::Application::setShowsCosmetics(cosmetics);
    engine::Physics::setSimulateCosmetic(cosmetics);
    const float dt = 1.0f / 60.0f;
    double simulated = 0, wall = 0;
    long long frames = 0, quietFrames = 0, quietFramesAllocating = 0, quietAllocations = 0;
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Game");
        int endedBefore = wreckcrew::RunReport::inst().endedLevels();
        auto start = std::chrono::steady_clock::now();
        double levelStart = engine::Time::time();
        while (wreckcrew::RunReport::inst().endedLevels() == endedBefore &&
               engine::Time::time() - levelStart < 600) {
            size_t objectsBefore = engine::Runtime::inst().liveObjectCount();
            uint64_t createdBefore = engine::Runtime::inst().createdObjectCount();
            long long allocBefore = g_allocations.load(std::memory_order_relaxed);
            engine::Runtime::inst().Tick(dt, static_cast<float>(engine::Time::realtimeSinceStartup() + dt));
            long long allocs = g_allocations.load(std::memory_order_relaxed) - allocBefore;
            ++frames;
            // A frame in which nothing was created or destroyed is steady play, unless it ended the level
            // (its result window opening, its progress saved), as the steady-frame test counts them.
            if (engine::Runtime::inst().liveObjectCount() == objectsBefore &&
                engine::Runtime::inst().createdObjectCount() == createdBefore && frames > 120 &&
                wreckcrew::RunReport::inst().endedLevels() == endedBefore) {
                ++quietFrames;
                quietAllocations += allocs;
                quietFramesAllocating += allocs > 0;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine::Time::time() - levelStart;
    }
    state.counters["x_realtime"] = simulated / wall;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["steady_frames"] = static_cast<double>(quietFrames);
    state.counters["steady_frames_allocating"] = static_cast<double>(quietFramesAllocating);
    state.counters["allocs_per_steady_frame"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
    engine::PlayerPrefs::Close();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_HeadlessLevelWithBot)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// One iteration replaces a loaded "Game" with a fresh one: the old level's objects are destroyed, the
// scene's objects built and woken (the building with its storeys and residents), and the first frame
// run, which starts them.
void BM_ReloadGameScene(benchmark::State& state) {
    auto prefs = bench::StartBotRun(state, "wreckcrew_bench_reload_prefs.sqlite");
    if (prefs.empty()) return;
    engine::Application::setShowsCosmetics(false);
    engine::Physics::setSimulateCosmetic(false);
    engine::SceneManager::LoadSceneNow("Game");
    engine::Runtime::inst().Tick(1.0f / 60.0f, static_cast<float>(engine::Time::realtimeSinceStartup()));
    const long long allocBefore = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Game");
        engine::Runtime::inst().Tick(1.0f / 60.0f, static_cast<float>(engine::Time::realtimeSinceStartup()));
    }
    state.counters["objects"] = static_cast<double>(engine::Runtime::inst().liveObjectCount());
    state.counters["allocs_per_load"] =
        static_cast<double>(g_allocations.load(std::memory_order_relaxed) - allocBefore) /
        static_cast<double>(state.iterations());
    engine::PlayerPrefs::Close();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_ReloadGameScene)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
