// The per-frame tween step with 10,000 running tweens: float tweens, moves of transforms, Catmull-Rom
// paths and shakes. Each iteration is one frame of the runtime (1/60 s). The "allocs/frame" counter
// counts heap allocations during the measured frames; it should stay 0 once the pool is warm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
long g_allocations = 0;
}  // namespace

// Out of line, so that the compiler does not pair an inlined malloc with a delete elsewhere.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

const Ease kEases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBack, Ease::OutBounce};

std::vector<Transform*> MakeTransforms(int n) {
    std::vector<Transform*> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(GameObject::Create("t")->transform());
    return out;
}

float DurationOf(int i) {
    return 1.0f + static_cast<float>(i % 7) * 0.25f;
}

void RunFrames(benchmark::State& state) {
    float clock = 0.0f;
    // Warm-up: every tween takes its start values and the pool settles.
    for (int i = 0; i < 3; ++i) Runtime::inst().Tick(kFrame, clock += kFrame);
    const long before = g_allocations;
    for (auto _ : state) Runtime::inst().Tick(kFrame, clock += kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTweens);
    TweenManager::inst().Clear();
    Runtime::inst().Shutdown();
}

void BM_FloatTweens(benchmark::State& state) {
    static std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* slot = &values[static_cast<size_t>(i)];
        Tweens::Float(0.0f, 1.0f, DurationOf(i), [slot](float v) { *slot = v; })
            .SetEase(kEases[i % 5])
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state);
}

void BM_MoveTweens(benchmark::State& state) {
    std::vector<Transform*> ts = MakeTransforms(kTweens);
    for (int i = 0; i < kTweens; ++i)
        Tweens::Move(ts[static_cast<size_t>(i)], {static_cast<float>(i % 100), 5.0f, 0.0f}, DurationOf(i))
            .SetEase(kEases[i % 5])
            .SetLoops(-1, LoopType::Yoyo);
    RunFrames(state);
}

void BM_PathTweens(benchmark::State& state) {
    std::vector<Transform*> ts = MakeTransforms(kTweens);
    const Vector3 points[] = {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {0, 0, 0}};
    for (int i = 0; i < kTweens; ++i)
        Tweens::Path(ts[static_cast<size_t>(i)], points, DurationOf(i), PathType::CatmullRom, 10)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    RunFrames(state);
}

void BM_ShakeTweens(benchmark::State& state) {
    std::vector<Transform*> ts = MakeTransforms(kTweens);
    for (int i = 0; i < kTweens; ++i)
        Tweens::ShakePosition(ts[static_cast<size_t>(i)], DurationOf(i), 0.5f).SetLoops(-1);
    RunFrames(state);
}

}  // namespace

BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShakeTweens)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
