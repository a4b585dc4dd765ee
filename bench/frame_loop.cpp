// The frame loop's own cost: one frame with 10,000 live components whose hooks do nothing.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
struct Idle : engine::Component {
    ENGINE_COMPONENT(Idle)
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    auto& rt = engine::Runtime::inst();
    const int count = static_cast<int>(state.range(0));
    // Ten components go on each object, so 10000 makes 1000 objects. Keep the count a multiple of
    // 10: the division drops a remainder that the item count below would still include.
    for (int i = 0; i < count / 10; ++i) {
        engine::GameObject* g = engine::GameObject::Create("g");
        for (int k = 0; k < 10; ++k) g->AddComponent<Idle>();
    }
    // An untimed frame, so that whatever the first tick does for new components stays out of the
    // measurement.
    rt.Tick(1.0f / 60.0f, 0.0f);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        rt.Tick(1.0f / 60.0f, t);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The library may call this function several times to settle the iteration count; without the
    // shutdown, components from earlier calls would pile up.
    rt.Shutdown();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
