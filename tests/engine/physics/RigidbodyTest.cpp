/*
 * Runs rigidbodies through the Bullet-backed world and compares the outcome with hand-computed
 * motion: forces, gravity, sleep, constraints, kinematic pushing, and bodies entering and leaving.
 * A case builds boxes with the fixture, sets up the body, steps, then reads back the transform and
 * the velocity, so both directions of the exchange between transform and body are covered. Fifty
 * steps of 0.02 s make one second, which most expected values rest on. BulletBodyOf looks beneath
 * the engine's own types to tell whether a body is in the world and which Bullet object stands for
 * it.
 */
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, VelocityChangeMovesTheBodyAtThatSpeed) {
    GameObject* g = Box("crate", {0, 5, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->AddForce({3, 0, -1}, ForceMode::VelocityChange);
    Step(50);  // one second
    Vector3 p = g->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, -1.0f, 0.05f);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 0.02f);
}

TEST_F(Bodies, WithoutGravityABodyStaysWhereItIs) {
    GameObject* g = Box("crate", {1, 5, 2});
    Body(g, false, false);
    Step(50);
    EXPECT_EQ(g->transform()->position(), Vector3(1, 5, 2));
}

TEST_F(Bodies, GravityPullsAFreeBodyDown) {
    GameObject* g = Box("crate", {0, 100, 0});
    Rigidbody* rb = Body(g);
    rb->setAngularDrag(0.0f);
    Step(50);
    // 9.81 m/s² for one second, integrated in 50 steps.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    // The velocity is updated before the position in each step, so the fall is 9.81 * 0.02² * (1 +
    // 2 + ... + 50), about 5.00 units instead of the exact 4.905. The tolerance leaves room for
    // that difference.
    EXPECT_NEAR(g->transform()->position().y, 100.0f - 0.5f * 9.81f, 0.15f);
}

struct ModeCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, vector (4, 0, 0)
};
// GoogleTest finds this overload through the parameter's namespace and shows the case name in
// failure messages instead of raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ScaleByMassAndStepAsDocumented) {
    GameObject* g = Box("crate", {0, 0, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->setMass(2.0f);
    rb->AddForce({4, 0, 0}, GetParam().mode);
    // A single step tells the modes apart: Force and Acceleration act over the step's 0.02 s,
    // while Impulse and VelocityChange count in full. Only Force and Impulse are divided by the
    // mass, giving 0.04, 0.08, 2 and 4 in the order of the table.
    Step();
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 4.0f / 2.0f * 0.02f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 4.0f * 0.02f},
                                           ModeCase{"Impulse", ForceMode::Impulse, 4.0f / 2.0f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 4.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Bodies, ABoxFallsOntoAStaticFloorAndComesToRest) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* g = Box("crate", {0, 3, 0});
    Rigidbody* rb = Body(g);
    Step(200);
    // The floor's centre is at -0.5 and its height is 1, so its top is at 0 and the crate's centre
    // rests half a unit above it.
    EXPECT_NEAR(g->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

TEST_F(Bodies, ARestingBodySleepsAndWakesWhenItsSupportGoes) {
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("ground", {0, -10.5f, 0}, {20, 1, 20});
    GameObject* g = Box("crate", {0, 1, 0});
    Rigidbody* rb = Body(g);
    Step(250);  // lands, then stays quiet for Bullet's two seconds
    ASSERT_TRUE(rb->IsSleeping());
    // The sleeping crate has to be woken by the loss of its support, or it would hang at 0.5.
    // Falling 10 units takes about 72 of the 100 steps; the rest is too short a quiet time for it
    // to fall asleep again.
    floor->SetActive(false);
    Step(100);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(g->transform()->position().y, -9.5f, 0.05f);  // on the ground below, not in mid-air
}

TEST_F(Bodies, ASleepThresholdSetsTheSpeedUnderWhichABodySleeps) {
    // Drifting at 0.9 m/s: above the default sleeping speed, below that of an energy of 0.5 (1 m/s).
    struct Case {
        // An energy per unit of mass: v² / 2 at 0.9 m/s is 0.405, which is under 0.5 but not under
        // 0. The negative value must read back as no less than zero and behave like zero.
        float threshold;
        bool sleeps;
    } cases[] = {{0.0f, false}, {0.5f, true}, {-3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        GameObject* g = Box("drifter", {0, 0, 0});
        Rigidbody* rb = Body(g, false, false);
        rb->setSleepThreshold(c.threshold);
        rb->setVelocity({0.9f, 0, 0});
        Step(200);
        EXPECT_EQ(rb->IsSleeping(), c.sleeps);
        EXPECT_GE(rb->sleepThreshold(), 0.0f);
        // Destroy is deferred, so a step runs before the next case puts its own drifter in the
        // world.
        Destroy(g);
        Step();
    }
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
    GameObject* g = Box("crate", {0, 10, 0});
    Rigidbody* rb = Body(g);
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Step(25);
    EXPECT_NEAR(g->transform()->position().y, 10.0f, 1e-4f);
    // Half a second at 2 units per second: the free axis moves while gravity and the torque have
    // no effect on the frozen ones.
    EXPECT_NEAR(g->transform()->position().x, 1.0f, 0.03f);
    EXPECT_EQ(g->transform()->rotation(), Quaternion::identity());
}

TEST_F(Bodies, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    GameObject* g = Box("crate", {0, 0, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->setVelocity({1, 0, 0});
    Step();
    g->transform()->setPosition({0, 50, 0});
    Step();
    EXPECT_NEAR(g->transform()->position().y, 50.0f, 1e-4f);
    // The first step brought x to 0.02 and the teleport put it back to 0, so 0.02 comes from the
    // second step alone. A lost teleport would give 0.04, a lost velocity 0.
    EXPECT_NEAR(g->transform()->position().x, 0.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, ABodyFollowsAMovingParent) {
    GameObject* platform = GameObject::Create("platform");
    GameObject* worker = Box("worker", {0, 1, 0});
    worker->transform()->SetParent(platform->transform());
    Rigidbody* rb = Body(worker, false, false);
    Step();
    // Only the parent is moved here; the body has to pick up its new world position, 20 + 1, from
    // the hierarchy.
    platform->transform()->setPosition({0, 20, 0});
    Step();
    EXPECT_NEAR(worker->transform()->position().y, 21.0f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 21.0f, 1e-3f);
}

TEST_F(Bodies, KinematicMovePositionPushesADynamicBody) {
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = Box("pusher", {-2, 0.5f, 0});
    Rigidbody* kin = Body(pusher, true);
    GameObject* crate = Box("crate", {0, 0.5f, 0});
    Body(crate);
    Step(10);
    for (int i = 1; i <= 50; ++i) {
        // One target per step, 0.05 further each time, which makes the reported velocity 0.05 /
        // 0.02 = 2.5. The faces meet at i = 20, when the pusher's centre is at -1; it ends at 0.5
        // with its face at 1, so a crate in exact contact would be centred at 1.5.
        kin->MovePosition({-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 1.3f);  // pushed ahead of the pusher's face
    EXPECT_NEAR(kin->velocity().x, 0.05f / kStep, 1e-3f);
}

TEST_F(Bodies, ExplosionPushesAwayAndFadesWithDistance) {
    GameObject* near = Box("near", {1, 0, 0});
    GameObject* far = Box("far", {0, 0, 3});
    GameObject* out = Box("out", {0, 6, 0});
    Rigidbody* a = Body(near, false, false);
    Rigidbody* b = Body(far, false, false);
    Rigidbody* c = Body(out, false, false);
    for (Rigidbody* rb : {a, b, c})
        rb->AddExplosionForce(10.0f, Vector3::zero(), 5.0f, 0.0f, ForceMode::VelocityChange);
    Step();
    // The push falls off linearly to zero at the radius of 5, measured to the body's centre: 8 at
    // distance 1 and 4 at distance 3. Measured to the nearest face, the first would be 9.
    EXPECT_NEAR(a->velocity().x, 10.0f * (1.0f - 1.0f / 5.0f), 1e-3f);
    EXPECT_NEAR(b->velocity().z, 10.0f * (1.0f - 3.0f / 5.0f), 1e-3f);
    EXPECT_EQ(c->velocity(), Vector3::zero());
}

TEST_F(Bodies, ColliderAddedBeforeOrAfterTheBodyJoinsIt) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<BoxCollider>();
    Rigidbody* a = first->AddComponent<Rigidbody>();
    GameObject* second = GameObject::Create("second");
    Rigidbody* b = second->AddComponent<Rigidbody>();
    auto* box = second->AddComponent<BoxCollider>();
    EXPECT_EQ(first->GetComponent<BoxCollider>()->attachedRigidbody(), a);
    EXPECT_EQ(box->attachedRigidbody(), b);
    // The collider outlives its body here and must drop the reference at once, without a step in
    // between.
    DestroyImmediate(b);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, AutomaticCentreOfMassFollowsTheColliders) {
    GameObject* g = GameObject::Create("hammer");
    auto* head = g->AddComponent<BoxCollider>();
    head->setCenter({0, 2, 0});
    Rigidbody* rb = Body(g, false, false);
    // Read before any step: the centre has to be up to date as soon as the collider and the body
    // are there.
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, 2, 0));
    EXPECT_EQ(rb->worldCenterOfMass(), Vector3(0, 2, 0));
    // Spinning about the centre leaves the centre in place and turns the object's origin around it.
    rb->setAngularVelocity({0, 0, 1});
    Step(50);
    EXPECT_EQ(rb->worldCenterOfMass(), Vector3(0, 2, 0));
    // One radian about a centre 2 units above the origin would carry the origin to x = 2 * sin(1),
    // about 1.68; the low bound leaves room for angular drag.
    EXPECT_GT(g->transform()->position().x, 0.5f);
}

TEST_F(Bodies, DestroyedBodiesLeaveTheWorld) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 5; ++i) {
        crates.push_back(Box("crate", {0, 1.0f + 1.1f * static_cast<float>(i), 0}));
        Body(crates.back());
    }
    Step(20);
    // Crates 0, 2 and 4 go by deferred destruction and crate 1 by the immediate kind, so both
    // paths are used on bodies in a falling stack and crate 3 alone is left to be hit.
    for (int i = 0; i < 5; i += 2) Destroy(crates[static_cast<size_t>(i)]);
    Step(20);
    DestroyImmediate(crates[1]);
    Step(60);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), crates[3]);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.05f);  // fallen onto the floor
}

TEST_F(Bodies, DeactivatedObjectsLeaveTheWorldUntilReactivated) {
    GameObject* g = Box("crate", {0, 10, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->setVelocity({0, -1, 0});
    Step(10);
    g->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down()));
    Step(10);
    // The ten steps before deactivation moved it 0.2 units; the ten steps while inactive add
    // nothing.
    EXPECT_NEAR(g->transform()->position().y, 9.8f, 1e-3f);
    g->SetActive(true);
    Step(10);
    EXPECT_NEAR(g->transform()->position().y, 9.6f, 1e-3f);  // it keeps its velocity
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down()));
}

// The Bullet object of a body in the world (none while the body is out of it).
const btCollisionObject* BulletBodyOf(const Rigidbody* rb) {
    // A linear search of all the world's collision objects. The tag is tested first, so BodyOf is
    // called only on objects marked as bodies.
    const btCollisionObjectArray& objects = PhysicsWorld::inst().collisionWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->getUserIndex() == PhysicsWorld::kBodyTag && PhysicsWorld::BodyOf(objects[i]) == rb)
            return objects[i];
    return nullptr;
}

TEST_F(Bodies, OutOfTheWorldABodyKeepsItsBulletObjectAndComesBackWithNothingOfItsLastStay) {
    GameObject* g = Box("crate", {0, 10, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->setVelocity({0, -1, 0});
    Step(10);
    const btCollisionObject* kept = BulletBodyOf(rb);
    ASSERT_NE(kept, nullptr);
    // A push given as it leaves goes with it.
    rb->AddForce({100, 0, 0});
    g->SetActive(false);
    EXPECT_EQ(BulletBodyOf(rb), nullptr);
    // A body made meanwhile does not take its place.
    GameObject* other = Box("other", {5, 10, 0});
    Body(other, false, false);
    g->SetActive(true);
    // Comparing addresses shows that the object was kept, not made anew, even though another body
    // was created in the meantime.
    EXPECT_EQ(BulletBodyOf(rb), kept);
    Step(10);
    // Compared exactly: any part of the push given before deactivation would show up on x.
    EXPECT_EQ(g->transform()->position().x, 0.0f);
    EXPECT_NEAR(g->transform()->position().y, 9.6f, 1e-3f);  // with the velocity it had
    rb->setSuspended(true);
    EXPECT_EQ(BulletBodyOf(rb), nullptr);
    rb->setSuspended(false);
    EXPECT_EQ(BulletBodyOf(rb), kept);
    EXPECT_EQ(rb->velocity(), Vector3(0, -1, 0));
}

}  // namespace
