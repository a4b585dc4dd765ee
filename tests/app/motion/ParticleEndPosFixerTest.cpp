/*
 * Checks the curve that maps a life fraction to a weight, and the component that draws particles
 * towards posEnd as their life passes. The particle case ticks the runtime by hand and samples
 * positions at two ages.
 */
#include <gtest/gtest.h>

#include "app/motion/ParticleEndPosFixer.h"
#include "app/motion/WeightCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"

using namespace app;
using engine::Vector3;

TEST(WeightCurve, JoinsItsKeysAndIsFlatBeyondThem) {
    WeightCurve none;
    EXPECT_FLOAT_EQ(none.Evaluate(0.3f), 0.3f);
    // Given out of order, so the curve has to sort them. At 0.75, halfway between 0.8 and 1, the
    // result is 0.9.
    WeightCurve c({{1, 1}, {0, 0}, {0.5f, 0.8f}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.9f);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
}

TEST(ParticleEndPosFixer, ParticlesArriveAtTheEndPointAsTheirLifeRunsOut) {
    auto* g = engine::GameObject::Create("fx");
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = engine::MinMaxFloat(1.0f);
    ps->main.startSpeed = engine::MinMaxFloat(0.0f);
    // No rate, speed or shape: the three emitted particles have no motion of their own, so the
    // fixer accounts for their x.
    ps->emission.rateOverTime = 0;
    ps->shape.enabled = false;
    auto* fix = g->AddComponent<ParticleEndPosFixer>();
    EXPECT_EQ(ps->main.simulationSpace, engine::ParticleSystemSimulationSpace::World);
    fix->posEnd = {10, 0, 0};
    ps->Play();
    ps->Emit(3);
    for (int i = 0; i < 30; ++i) engine::Runtime::inst().Tick(0.02f, 0);  // 0.6 of the life
    ASSERT_EQ(ps->particleCount(), 3);
    for (auto& p : ps->particles()) {
        EXPECT_GT(p.position.x, 5.0f);
        EXPECT_LT(p.position.x, 7.0f);
        EXPECT_EQ(p.angularVelocity, 0.0f);
    }
    // Age is now 48 × 0.02 = 0.96 s, just short of the one-second life.
    for (int i = 0; i < 18; ++i) engine::Runtime::inst().Tick(0.02f, 0);
    for (auto& p : ps->particles()) EXPECT_GT(p.position.x, 9.0f);
    engine::Runtime::inst().Shutdown();
}
