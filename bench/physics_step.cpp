// One physics step of 300 boxes falling onto a floor: a grid of 10 × 10 boxes, three layers high, dropped
// from 1.5 to 7.5 m and slightly turned, so that the measured steps mix free fall, impacts and piling up.
// Each iteration is one fixed step (0.02 s) with everything a step does: transform sync, Bullet, write
// back to the transforms and trigger bookkeeping. The scene is rebuilt, untimed, every 150 steps (3 s),
// before the boxes come to rest.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr int kSide = 10;
constexpr int kLayers = 3;
constexpr int kEpisodeSteps = 150;
constexpr float kStep = 0.02f;

void BuildScene() {
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->setSize({40, 1, 40});
    for (int layer = 0; layer < kLayers; ++layer)
        for (int x = 0; x < kSide; ++x)
            for (int z = 0; z < kSide; ++z) {
                GameObject* box = GameObject::Create("box");
                box->transform()->SetPositionAndRotation(
                    {(static_cast<float>(x) - 4.5f) * 1.3f,
                     1.5f + 2.0f * static_cast<float>(layer) + 0.05f * static_cast<float>(z),
                     (static_cast<float>(z) - 4.5f) * 1.3f},
                    Quaternion::Euler(static_cast<float>((x * 7 + z * 3 + layer) % 20),
                                      static_cast<float>(x * 11 % 45), 0));
                box->AddComponent<BoxCollider>();
                box->AddComponent<Rigidbody>();
            }
}

void BM_PhysicsStep300Boxes(benchmark::State& state) {
    BuildScene();
    int steps = 0;
    for (auto _ : state) {
        if (steps == kEpisodeSteps) {
            state.PauseTiming();
            Runtime::inst().Shutdown();
            BuildScene();
            steps = 0;
            state.ResumeTiming();
        }
        Physics::Simulate(kStep);
        ++steps;
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide * kLayers);
    Runtime::inst().Shutdown();
}
BENCHMARK(BM_PhysicsStep300Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
