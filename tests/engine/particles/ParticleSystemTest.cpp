/*
 * Covers the particle system from emission through motion and death to loading from prefab
 * templates. Most tests take a quiet system from MakeSystem, switch on the one feature they need,
 * step it by hand with Simulate or Run, and then read the live particles. Counts can be compared
 * exactly because the default setup emits nothing by itself and its particles outlive the test.
 * Random values come from a shared generator, which SetUp seeds so that runs repeat.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Errors logged during a test are gathered in a list, so a test can demand none, or check the text
// of the one it provoked.
class ParticleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(7);
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed. Removing it first also keeps messages from the shutdown out of the list.
        Log::RemoveListener(listener_);
        Runtime::inst().Shutdown();
    }

    // A playing system that lives long and emits nothing until told to.
    ParticleSystem* MakeSystem() {
        // The owner is kept in the fixture so that tests can move or deactivate it. A second call
        // replaces it.
        object = GameObject::Create("Effect");
        ParticleSystem* ps = object->AddComponent<ParticleSystem>();
        // 100 seconds is far longer than these tests simulate, so no particle dies unless a test
        // shortens this.
        ps->main.startLifetime = 100.0f;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }
    static void Run(ParticleSystem* ps, float seconds, float dt) {
        // The half step of slack keeps rounding in t from adding or losing a step. For 1 second at
        // 0.25, t runs over 0, 0.25, 0.5 and 0.75, and stops at 1.0 because 1.125 is not below 1:
        // four steps.
        for (float t = 0; t + dt * 0.5f < seconds; t += dt) ps->Simulate(dt);
    }

    GameObject* object = nullptr;
    std::vector<std::string> errors;

private:
    int listener_ = 0;
};

TEST_F(ParticleWorld, RateOverTimeEmitsThatManyPerSecond) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 10.0f;
    // Each step is worth 2.5 particles, so the fraction must carry over between steps; dropping it
    // would give 8 instead of 10.
    Run(ps, 1.0f, 0.25f);
    EXPECT_EQ(ps->particleCount(), 10);
    Run(ps, 1.0f, 1.0f / 60.0f);
    // Sixty steps of 1/60 do not sum to exactly one second in floats, so the last particle may
    // fall on either side of the end.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
}

// Seconds simulated from the start, and the number of particles expected alive by then.
struct BurstCase {
    float at;
    int live;
};

class Bursts : public ParticleWorld, public ::testing::WithParamInterface<BurstCase> {};

// No particle dies here, so the live count is the sum of all bursts so far, at 8 for each full
// one-second cycle.
TEST_P(Bursts, FireOncePerCycle) {
    ParticleSystem* ps = MakeSystem();
    ps->main.duration = 1.0f;
    ps->emission.bursts = {ParticleBurst{0.0f, 5}, ParticleBurst{0.5f, 3}};
    Run(ps, GetParam().at, 0.125f);
    EXPECT_EQ(ps->particleCount(), GetParam().live);
}

// At 0.25 just the first burst has fired (5), and at 0.75 both have (8). At 1.25 the second cycle
// has begun (8 + 5 = 13), and at 2.25 the third (16 + 5 = 21).
INSTANTIATE_TEST_SUITE_P(Times, Bursts,
                         ::testing::Values(BurstCase{0.25f, 5}, BurstCase{0.75f, 8}, BurstCase{1.25f, 13},
                                           BurstCase{2.25f, 21}));

TEST_F(ParticleWorld, ALongStepRunsEveryCycleItSpans) {
    ParticleSystem* ps = MakeSystem();
    ps->main.duration = 1.0f;
    ps->emission.bursts = {ParticleBurst{0.5f, 2}};
    // One step of 3 seconds spans three cycles, each with its burst of 2, so 6 particles. The
    // cycle time wraps back to 0 instead of staying at 3.
    ps->Simulate(3.0f);
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_NEAR(ps->time(), 0.0f, 1e-5f);
}

TEST_F(ParticleWorld, MaxParticlesCapsEmission) {
    ParticleSystem* ps = MakeSystem();
    ps->main.maxParticles = 20;
    ps->emission.bursts = {ParticleBurst{0.0f, 50}};
    ps->Simulate(0.1f);
    // The burst of 50 is cut at the maximum; the surplus is not emitted.
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleWorld, ParticlesDieWhenTheirLifetimeRunsOutAndAOneShotRunEnds) {
    ParticleSystem* ps = MakeSystem();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->emission.bursts = {ParticleBurst{0.0f, 10}};
    // The run is checked at 0.25, 0.75 and 1.25 seconds. At 0.25 the particles have half of their
    // 0.5 second life left; at 0.75 they are dead, though the one-second cycle is still open; at
    // 1.25 that has ended too.
    Run(ps, 0.25f, 0.125f);
    ASSERT_EQ(ps->particleCount(), 10);
    EXPECT_FLOAT_EQ(ps->particles()[0].startLifetime, 0.5f);
    EXPECT_NEAR(ps->particles()[0].remainingLifetime, 0.25f, 1e-5f);
    Run(ps, 0.5f, 0.125f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the cycle is still emitting (nothing)
    Run(ps, 0.5f, 0.125f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleWorld, StopEndsEmissionButLetsParticlesPlayOut) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    Run(ps, 0.5f, 0.125f);
    // 8 a second for half a second has emitted 4. The next half second must add none and remove
    // none, which separates stopping from clearing.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Run(ps, 0.5f, 0.125f);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isAlive());
    ps->Clear();
    EXPECT_FALSE(ps->isAlive());
    // Play after Stop starts the cycle from the beginning rather than from where it stopped.
    ps->Play();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleWorld, RandomStartValuesStayInTheirRangesAndRepeatWithTheSeed) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = MinMaxFloat(1.0f, 2.0f);
    ps->main.startColor = MinMaxColor(Color::red(), Color::blue());
    ps->Emit(50);
    // A copy, because Clear below empties the system's own particles.
    std::vector<Particle> first = ps->particles();
    float lo = 10, hi = 0;
    for (const Particle& p : first) {
        lo = std::min(lo, p.startLifetime);
        hi = std::max(hi, p.startLifetime);
        // Red to blue with one shared factor t gives r = 1 - t and b = t, so they sum to 1.
        // Drawing each channel separately would break this.
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1.0f, 1e-5f);  // on the line between the ends
    }
    EXPECT_GE(lo, 1.0f);
    EXPECT_LE(hi, 2.0f);
    // Shows that the values really spread over the range, which the two bounds above would not
    // reveal if all were equal.
    EXPECT_GT(hi - lo, 0.5f);

    ps->Clear();
    // The same seed as in SetUp, set right before emitting, so the second batch draws the same
    // sequence as the first.
    Random::InitState(7);
    ps->Emit(50);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(ps->particles()[i].position, first[i].position);
        EXPECT_FLOAT_EQ(ps->particles()[i].startLifetime, first[i].startLifetime);
    }
}

TEST_F(ParticleWorld, GetAndSetParticlesRoundTrip) {
    ParticleSystem* ps = MakeSystem();
    ps->main.maxParticles = 8;
    ps->Emit(5);
    std::array<Particle, 10> buffer;
    // The return value is the number of particles written, not the size of the buffer; the entries
    // past it are left out of the span below.
    ASSERT_EQ(ps->GetParticles(buffer), 5);
    for (int i = 0; i < 5; ++i) {
        buffer[static_cast<size_t>(i)].position = Vector3(static_cast<float>(i), 1, 2);
        buffer[static_cast<size_t>(i)].angularVelocity = 0;
    }
    ps->SetParticles(std::span<const Particle>(buffer.data(), 5));
    std::array<Particle, 10> again;
    ASSERT_EQ(ps->GetParticles(again), 5);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(again[i].position, buffer[i].position);
        EXPECT_FLOAT_EQ(again[i].remainingLifetime, buffer[i].remainingLifetime);
    }
    // A short buffer gets what fits; more than the maximum is cut.
    std::array<Particle, 2> small;
    EXPECT_EQ(ps->GetParticles(small), 2);
    // All 10 entries are passed this time, and the system's maximum of 8 limits what it takes.
    ps->SetParticles(buffer);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticleWorld, LocalParticlesMoveWithTheSystemAndWorldParticlesStay) {
    ParticleSystem* local = MakeSystem();
    local->main.startSpeed = 0.0f;
    local->Emit(1);
    GameObject* worldObj = GameObject::Create("World");
    ParticleSystem* world = worldObj->AddComponent<ParticleSystem>();
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    world->main.startSpeed = 0.0f;
    world->main.startLifetime = 100.0f;
    world->emission.rateOverTime = 0.0f;
    world->Emit(1);
    // Positions are recorded before the move. A local particle is stored relative to its system
    // and shifts by the same 10 units, while a world particle keeps its place.
    Vector3 localAt = local->WorldPosition(local->particles()[0]);
    Vector3 worldAt = world->WorldPosition(world->particles()[0]);
    object->transform()->setPosition({10, 0, 0});
    worldObj->transform()->setPosition({10, 0, 0});
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), localAt + Vector3(10, 0, 0));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), worldAt);
}

TEST_F(ParticleWorld, GravityModifierPullsDown) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 2.0f;
    ps->Emit(1);
    Run(ps, 1.0f, 0.25f);
    // Velocity after one second is modifier times gravity times time, negative because kGravity is
    // a positive size and the pull is down.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -2.0f * ParticleSystem::kGravity, 1e-4f);
    EXPECT_LT(ps->particles()[0].position.y, -5.0f);
}

TEST_F(ParticleWorld, ShapesPlaceAndAimParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = 1.0f;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 2.0f;
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
        // Sphere particles start anywhere within the radius, and their speed equals startSpeed.
        EXPECT_LE(p.position.magnitude(), 2.0f + 1e-5f);
        EXPECT_NEAR(p.velocity.magnitude(), 1.0f, 1e-4f);
    }
    ps->Clear();
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 30.0f;
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
        // Cone particles start on the base plane z = 0 and lean away from forward by no more than
        // the cone's angle.
        EXPECT_NEAR(p.position.z, 0.0f, 1e-6f);
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::forward()), 30.0f + 1e-3f);
    }
    ps->Clear();
    ps->shape.shapeType = ParticleSystemShapeType::Box;
    ps->shape.boxSize = {2, 4, 6};
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
        // boxSize gives full edge lengths, so particles lie within half of each: 2 for the edge of
        // 4, and 3 for the edge of 6. They all fly straight forward.
        EXPECT_LE(std::fabs(p.position.y), 2.0f);
        EXPECT_LE(std::fabs(p.position.z), 3.0f);
        EXPECT_EQ(p.velocity, Vector3::forward());
    }
}

TEST_F(ParticleWorld, ReactivationRestartsAPlayOnAwakeSystem) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.bursts = {ParticleBurst{0.0f, 4}};
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 4);
    // Deactivation clears the particles and takes the system off the active list. Activation then
    // starts a new cycle at time 0, so the burst of 4 fires again.
    object->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ParticleSystem::active().empty());
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleWorld, TemplatesSetEveryModule) {
    // A pair in the template is a minimum and maximum, while a single number makes a constant
    // range. The enums are given as numbers: simulation space 1 is World and shape type 2 is Box.
    auto prefab = Prefab::Parse(R"({ "name": "Sparks", "components": [ { "type": "ParticleSystem",
        "main": { "duration": 2, "loop": false, "startLifetime": [1, 2], "startSpeed": 3,
                  "startColor": ["#ff0000", "#00ff00"], "gravityModifier": 0.5, "simulationSpace": 1, "maxParticles": 7 },
        "emission": { "rateOverTime": 0, "bursts": [ { "time": 0.1, "count": 3 } ] },
        "shape": { "shapeType": 2, "boxSize": [1, 2, 3] } } ] })",
                                "Prefabs/Sparks");
    ASSERT_TRUE(prefab);
    auto* ps = Instantiate(prefab)->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->main.loop);
    EXPECT_FLOAT_EQ(ps->main.startLifetime.min, 1.0f);
    EXPECT_FLOAT_EQ(ps->main.startLifetime.max, 2.0f);
    EXPECT_TRUE(ps->main.startSpeed.constant());
    EXPECT_TRUE(ps->main.startColor.max == Color::green());
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(ps->main.maxParticles, 7);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 3);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Box);
    EXPECT_EQ(ps->shape.boxSize, Vector3(1, 2, 3));
    EXPECT_TRUE(errors.empty());

    // A copy carries the ranges.
    auto* copy = Instantiate(ps->gameObject())->GetComponent<ParticleSystem>();
    // Copying a live object must bring over both ends of a range, not a value already picked from
    // it.
    EXPECT_FLOAT_EQ(copy->main.startLifetime.max, 2.0f);
    EXPECT_TRUE(copy->main.startColor.min == Color::red());
}

TEST_F(ParticleWorld, AMalformedStartValueNamesItsPlace) {
    auto prefab = Prefab::Parse(R"({ "name": "Sparks", "components": [ { "type": "ParticleSystem",
        "main": { "startSpeed": "fast" } } ] })",
                                "Prefabs/Sparks");
    ASSERT_TRUE(prefab);
    auto* ps = Instantiate(prefab)->GetComponent<ParticleSystem>();
    // A value that cannot be read leaves the field at its default and does not stop the prefab
    // from loading. One error is logged, naming both the prefab and the field.
    EXPECT_FLOAT_EQ(ps->main.startSpeed.min, 5.0f);  // the default stays
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Prefabs/Sparks"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("main.startSpeed: expected a number or [min, max]"), std::string::npos)
        << errors[0];
}

}  // namespace

// Size and alpha are worked out from age when asked for, so the modules can be enabled after the
// particle is born. At 1.5 of 2 seconds, three quarters of its life, the size is 1 + 0.75 * (3 -
// 1) = 2.5 and the alpha 0.8 * (1 - 0.75) = 0.2.
TEST_F(ParticleWorld, OverLifetimeModulesGrowAndFadeParticlesLinearly) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = 2.0f;
    ps->main.startSize = 1.0f;
    ps->main.startColor = Color(1, 1, 1, 0.8f);
    ps->Emit(1);
    const Particle& p = ps->particles().front();
    // Off by default: as born.
    EXPECT_FLOAT_EQ(ps->CurrentSize(p), 1.0f);
    EXPECT_FLOAT_EQ(ps->CurrentColor(p).a, 0.8f);
    ps->sizeOverLifetime.enabled = ps->colorOverLifetime.enabled = true;
    ps->sizeOverLifetime.endMultiplier = 3.0f;
    ps->colorOverLifetime.endAlpha = 0.0f;
    struct Case {
        float age;  // seconds
        float size, alpha;
    } cases[] = {{0.0f, 1.0f, 0.8f}, {1.0f, 2.0f, 0.4f}, {1.5f, 2.5f, 0.2f}};
    float lived = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // The cases hold total ages, so each step simulates just the difference: 0, then 1, then
        // 0.5 seconds. They must stay in rising order.
        ps->Simulate(c.age - lived);
        lived = c.age;
        // Fetched again after each step instead of reusing p, so the check does not depend on the
        // particle staying at the same address.
        const Particle& now = ps->particles().front();
        EXPECT_NEAR(ps->CurrentSize(now), c.size, 1e-4f);
        EXPECT_NEAR(ps->CurrentColor(now).a, c.alpha, 1e-4f);
    }
}
