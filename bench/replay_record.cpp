// What recording the input costs: a step with the log on against one with it off (no input, as in
// most steps of play), a step with a touch logged, and one logged event alone.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/StepClock.h"

namespace {
struct Idle : engine::Component {
    ENGINE_COMPONENT(Idle)
    void Update() override {}
};

// arg 0: the log off; 1: on, no input; 2: on, a finger moving every step.
void BM_StepWhileRecording(benchmark::State& state) {
    auto& rt = engine::Runtime::inst();
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("g")->AddComponent<Idle>();
    if (state.range(0) > 0) engine::InputLog::StartRecording(1u << 15);
    engine::Input::TouchEvent(0, {10, 10}, engine::TouchPhase::Began);
    long long step = 0;
    for (auto _ : state) {
        if (state.range(0) == 2) {
            engine::Input::TouchEvent(0, {static_cast<float>(step % 500), 10}, engine::TouchPhase::Moved);
            // The log's reserve is a long session; a benchmark runs longer, so it starts afresh.
            if (engine::InputLog::events().size() + 1 >= (1u << 15))
                engine::InputLog::StartRecording(1u << 15);
        }
        rt.Tick(engine::StepClock::STEP, engine::StepClock::SecondsAt(++step));
    }
    engine::InputLog::StopRecording();
    rt.Shutdown();
}
BENCHMARK(BM_StepWhileRecording)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_LogOneEvent(benchmark::State& state) {
    engine::InputLog::StartRecording(1u << 15);
    for (auto _ : state) {
        engine::InputLog::Record(engine::InputEventKind::MousePosition, 0, 0, 1, 2);
        if (engine::InputLog::events().size() + 1 >= (1u << 15)) engine::InputLog::StartRecording(1u << 15);
    }
    engine::InputLog::StopRecording();
}
BENCHMARK(BM_LogOneEvent);
}  // namespace

BENCHMARK_MAIN();
