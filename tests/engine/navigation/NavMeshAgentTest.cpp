/*
 * Walks NavMeshAgent components through fixed 1/60 second frames and checks how they travel,
 * brake, turn and refuse orders. Spawn creates an agent and runs one frame before returning it, so
 * a test may set a destination at once. Frames then ticks the runtime, and the expected positions
 * follow from speed times elapsed frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Agents : public ::testing::Test {
protected:
    void TearDown() override { Runtime::inst().Shutdown(); }

    NavMeshAgent* Spawn(Vector3 at, float speed, float acceleration) {
        GameObject* g = GameObject::Create("walker");
        g->transform()->setPosition(at);
        NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
        a->setSpeed(speed);
        a->setAcceleration(acceleration);
        // At 10000 degrees a second the agent can turn about 167 degrees in a frame, so turning
        // hardly matters unless a test lowers the rate.
        a->setAngularSpeed(10000.0f);
        Frames(1);  // Start runs before the first Update
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock carries on across calls, so the runtime sees total time rising steadily
            // within a test.
            clock_ += kFrame;
            Runtime::inst().Tick(kFrame, clock_);
        }
    }

private:
    float clock_ = 0.0f;
};

}  // namespace

TEST_F(Agents, ReachesTheDestinationAtItsSpeedKeepingItsHeight) {
    // Zero acceleration means full speed from the first frame: 60 frames at 2 units a second cover
    // 2 units.
    NavMeshAgent* a = Spawn({0, 1, 0}, 2.0f, 0.0f);
    // The destination's height is ignored: the distance is 4 along x, and the agent stays at y 1
    // rather than climbing to 7.
    ASSERT_TRUE(a->SetDestination({4, 7, 0}));
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    EXPECT_NEAR(a->remainingDistance(), 4.0f, 1e-5f);
    Frames(60);
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(a->remainingDistance(), 2.0f, 1e-3f);
    // 60 more frames would cover the last 2 units; the extra one absorbs rounding in the summed
    // steps.
    Frames(61);
    EXPECT_EQ(a->transform()->position(), Vector3(4, 1, 0));
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(a->hasArrived());
    EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST_F(Agents, RemainingDistanceShrinksEveryFrameUntilArrival) {
    NavMeshAgent* a = Spawn({0, 0, 0}, 3.0f, 8.0f);
    a->SetDestination({-3, 0, 4});
    float last = a->remainingDistance();
    int frames = 0;
    // The path is 5 units long (a 3-4-5 triangle). The cap of 600 frames ends the loop if the
    // agent never arrives.
    while (a->hasPath() && frames < 600) {
        Frames(1);
        ++frames;
        EXPECT_LT(a->remainingDistance(), last);
        last = a->remainingDistance();
    }
    EXPECT_TRUE(a->hasArrived());
    EXPECT_EQ(a->transform()->position(), Vector3(-3, 0, 4));
}

TEST_F(Agents, AcceleratesFromRestAndBrakesToStopAtTheStoppingDistance) {
    NavMeshAgent* a = Spawn({0, 0, 0}, 10.0f, 4.0f);
    a->setStoppingDistance(1.0f);
    a->SetDestination({0, 0, 20});
    Frames(1);
    // From rest, one frame gives a speed of 4/60 and so a move of at most 4/3600, about 0.0011
    // units.
    EXPECT_LE(a->transform()->position().z, 4.0f * kFrame * kFrame + 1e-6f);
    Frames(1200);
    EXPECT_TRUE(a->hasArrived());
    // Arrival counts from the stopping distance: 20 - 1 = 19.
    EXPECT_NEAR(a->transform()->position().z, 19.0f, 1e-4f);
}

TEST_F(Agents, TurnsToFaceItsMotionAtItsAngularSpeed) {
    NavMeshAgent* a = Spawn({0, 0, 0}, 1.0f, 0.0f);
    a->setAngularSpeed(90.0f);
    a->SetDestination({10, 0, 0});  // to its right
    Frames(1);
    // 90 degrees a second is 1.5 degrees a frame, so the full quarter turn needs 60 frames.
    EXPECT_NEAR(Vector3::Angle(a->transform()->forward(), Vector3::forward()), 1.5f, 1e-2f);
    Frames(60);
    EXPECT_NEAR(Vector3::Angle(a->transform()->forward(), Vector3::right()), 0.0f, 0.1f);
}

TEST_F(Agents, ADisabledAgentDoesNotMoveAndRefusesDestinations) {
    NavMeshAgent* a = Spawn({0, 0, 0}, 2.0f, 0.0f);
    a->SetDestination({5, 0, 0});
    a->setEnabled(false);
    // Disabling drops the path, so enabling again does not resume the old trip; a new destination
    // is needed.
    EXPECT_FALSE(a->hasPath());
    Frames(30);
    EXPECT_EQ(a->transform()->position(), Vector3(0, 0, 0));
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(a->SetDestination({1, 0, 0}));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    a->setEnabled(true);
    EXPECT_TRUE(a->SetDestination({1, 0, 0}));
    // One unit at speed 2 takes 30 frames, plus one for rounding.
    Frames(31);
    EXPECT_TRUE(a->hasArrived());
}
