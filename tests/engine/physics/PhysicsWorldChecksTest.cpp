#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Check.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {
class PhysicsWorldDeathTest : public PhysicsTest {
protected:
    void SetUp() override {
        if (!Check::aborts()) GTEST_SKIP() << "a release build logs broken checks instead";
    }
};
}  // namespace

// Components join the world when enabled and leave when disabled; a second join or a leave without a
// join means the bookkeeping of enabling is broken somewhere, which a silent return would hide.
TEST_F(PhysicsWorldDeathTest, AJoinTwiceOrALeaveWithoutAJoinIsAFault) {
    GameObject* g = GameObject::Create("box", nullptr);
    Rigidbody* body = g->AddComponent<Rigidbody>();
    BoxCollider* box = g->AddComponent<BoxCollider>();
    PhysicsWorld& world = PhysicsWorld::inst();
    EXPECT_DEATH(world.Add(body), "a body joined the physics world twice");
    EXPECT_DEATH(world.Add(box), "a collider joined the physics world twice");
    body->setEnabled(false);
    box->setEnabled(false);
    EXPECT_DEATH(world.Remove(body), "a body left the physics world it was not in");
    EXPECT_DEATH(world.Remove(box), "a collider left the physics world it was not in");
    // Enabling again joins once, as it should.
    body->setEnabled(true);
    box->setEnabled(true);
    Step();
}
