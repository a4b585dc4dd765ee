// Whether many levels in a row leave anything behind: the bot plays the scene "Game" level after
// level (the run moves on the way the result buttons do). In the frame each new level's building is
// created, the live objects (all, and those kept across scene loads), the resident memory and the
// pooled effects are sampled. The pools and the ragdoll templates persist and are reused, so the
// figures after the last level should equal those after the first. Twenty levels by default;
// WRECKCREW_SOAK_LEVELS sets another count (the long soak runs a thousand).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BotRun.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/config/ConfigManager.h"
#include "game/effects/EffectManager.h"
#include "main/RunReport.h"
#include "main/bot/AutoPlay.h"

namespace {

int SoakLevels() {
    const char* v = std::getenv("WRECKCREW_SOAK_LEVELS");
    const long n = v ? std::strtol(v, nullptr, 10) : 0;
    return n >= 2 && n <= 100000 ? static_cast<int>(n) : 20;
}
const int kLevels = SoakLevels();

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

int PooledEffects() {
    Game::EffectManager* m = Game::EffectManager::inst();
    if (!m) return 0;
    int n = 0;
    for (int t = 0; t < 5; ++t)
        if (auto* pool = m->GetPool(static_cast<Game::EffectType>(t))) n += pool->CountAll();
    return n;
}

size_t PersistentObjects() {
    engine::Runtime& rt = engine::Runtime::inst();
    size_t n = 0;
    for (const auto& g : rt.objects()) n += g->scene() == &rt.persistentScene();
    return n;
}

struct Sample {
    size_t objects;
    size_t persistent;
    long rssKiB;
    int pooled;
};

void BM_LevelSoak(benchmark::State& state) {
    auto prefs = bench::StartBotRun(state, "wreckcrew_soak_prefs.sqlite");
    if (prefs.empty()) return;
    const float dt = 1.0f / 60.0f;
    std::vector<Sample> samples;  // samples[k]: after level k + 1 ended and the next one began
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Game");
        auto& report = wreckcrew::RunReport::inst();
        size_t begun = report.levels().size();
        while (static_cast<int>(samples.size()) < kLevels && engine::Time::time() < kLevels * 900.0) {
            engine::Runtime::inst().Tick(dt, static_cast<float>(engine::Time::realtimeSinceStartup() + dt));
            if (report.levels().size() == begun) continue;
            begun = report.levels().size();
            if (begun >= 2)
                samples.push_back({engine::Runtime::inst().liveObjectCount(), PersistentObjects(),
                                   ResidentKiB(), PooledEffects()});
        }
    }
    if (samples.size() < static_cast<size_t>(kLevels)) {
        state.SkipWithError("the run did not finish its levels");
        return;
    }
    for (size_t k = 0; k < samples.size(); ++k)
        std::fprintf(
            stderr,
            "after level %2zu: %zu objects (%zu kept across loads), %ld KiB resident, %d pooled effects\n",
            k + 1, samples[k].objects, samples[k].persistent, samples[k].rssKiB, samples[k].pooled);
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    state.counters["objects_after_1"] = static_cast<double>(first.objects);
    state.counters["objects_after_last"] = static_cast<double>(last.objects);
    state.counters["persistent_after_1"] = static_cast<double>(first.persistent);
    state.counters["persistent_after_last"] = static_cast<double>(last.persistent);
    state.counters["rss_kib_after_1"] = static_cast<double>(first.rssKiB);
    state.counters["rss_kib_after_last"] = static_cast<double>(last.rssKiB);
    state.counters["pooled_effects_after_1"] = first.pooled;
    state.counters["pooled_effects_after_last"] = last.pooled;
    long mostRss = 0;
    for (const Sample& s : samples) mostRss = std::max(mostRss, s.rssKiB);
    state.counters["rss_kib_most"] = static_cast<double>(mostRss);
    int won = 0;
    for (const auto& l : wreckcrew::RunReport::inst().levels()) won += l.outcome == "won";
    state.counters["levels_won"] = won;
    engine::Runtime::inst().Shutdown();
    engine::PlayerPrefs::Close();
}

}  // namespace

BENCHMARK(BM_LevelSoak)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
