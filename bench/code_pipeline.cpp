// Throughput of the main-thread queue: actions posted on the main thread and drained, and actions
// posted from another thread while the main thread drains.
#include <benchmark/benchmark.h>

#include <thread>

#include "foundation/time/CodePipeline.h"

using foundation::CodePipeline;

namespace {
// A plain int, since the queued actions run on the draining thread, which is also the one that
// reads it.
int g_ran = 0;
void Work() {
    ++g_ran;
}

void BM_PostAndDrainOnMainThread(benchmark::State& state) {
    CodePipeline::Init(std::this_thread::get_id());
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Posts the whole batch before draining; the loop after it repeats the update until
        // nothing is pending, so one update need not empty the queue.
        for (int i = 0; i < n; ++i) CodePipeline::Push4Invoke(&Work);
        while (CodePipeline::pendingCount() > 0) CodePipeline::OnMainThreadUpdate();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PostAndDrainOnMainThread)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PostFromAnotherThread(benchmark::State& state) {
    CodePipeline::Init(std::this_thread::get_id());
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Reset before the poster starts, because the drain loop stops by comparing this count
        // with n.
        g_ran = 0;
        std::thread poster([n] {
            for (int i = 0; i < n; ++i) CodePipeline::Push4Invoke(&Work);
        });
        while (g_ran < n) CodePipeline::OnMainThreadUpdate();
        // All n actions have run by now, so this waits only for the thread to finish; destroying
        // it unjoined would terminate the process.
        poster.join();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
// Wall time, because the work is spread over two threads.
BENCHMARK(BM_PostFromAnotherThread)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
