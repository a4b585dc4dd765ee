// The timer service with 10,000 timers: a frame's Update when few of them fire, when all of them fire,
// and adding and removing timers by owner.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "foundation/time/TimeManager.h"

using foundation::Action;
using foundation::TimeManager;

namespace {
constexpr int kTimers = 10000;
int g_fired = 0;
struct Owner {
    void Tick() { ++g_fired; }
};
Owner g_owner;

// Intervals between 0.5 and 2.5 s: at 60 frames per second about 1 % of the timers fire per frame.
void FillSpread() {
    TimeManager::ClearInvoke();
    for (int i = 0; i < kTimers; ++i)
        TimeManager::Add(0.5f + 2.0f * static_cast<float>(i) / kTimers, Action(&g_owner, &Owner::Tick), true);
}

void BM_UpdateFewFire(benchmark::State& state) {
    FillSpread();
    for (auto _ : state) TimeManager::Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTimers);
    state.counters["fired_per_frame"] = benchmark::Counter(g_fired, benchmark::Counter::kAvgIterations);
    g_fired = 0;
}
BENCHMARK(BM_UpdateFewFire)->Unit(benchmark::kMicrosecond);

void BM_UpdateAllFire(benchmark::State& state) {
    TimeManager::ClearInvoke();
    for (int i = 0; i < kTimers; ++i) TimeManager::Add(0.001f, Action(&g_owner, &Owner::Tick), true);
    for (auto _ : state) TimeManager::Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_UpdateAllFire)->Unit(benchmark::kMicrosecond);

void BM_AddAndRemoveByOwner(benchmark::State& state) {
    FillSpread();
    int owners[100];
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) TimeManager::Add(1.0f, Action(&g_owner, &Owner::Tick), 1, &owners[i]);
        for (int i = 0; i < 100; ++i) TimeManager::Remove(static_cast<const void*>(&owners[i]));
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AddAndRemoveByOwner)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TimeManager::ClearInvoke();
    engine::Runtime::inst().Shutdown();
    return 0;
}
