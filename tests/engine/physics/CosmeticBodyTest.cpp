/*
 * Checks two ways of holding a rigidbody out of the simulation while its object stays: the
 * world-wide switch for bodies marked cosmetic, and the suspension of one body. The cases place
 * boxes, run fixed steps and compare positions, velocities and query results. On return the two
 * differ: a cosmetic body starts from zero velocity, a suspended one goes on with the velocity it
 * had.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class CosmeticBodies : public PhysicsTest {
protected:
    // A cosmetic crate falling onto a floor, beside a plain one.
    void SetUp() override {
        Box("floor", {0, 0, 0}, {20, 1, 20});
        shown_ = Box("debris", {-3, 5, 0});
        Body(shown_)->setCosmetic(true);
        plain_ = Box("crate", {3, 5, 0});
        Body(plain_);
    }
    GameObject* shown_ = nullptr;
    GameObject* plain_ = nullptr;
};

TEST_F(CosmeticBodies, OffTheyStayPutAndOutOfQueriesWhileOthersFall) {
    Physics::setSimulateCosmetic(false);
    Step(100);
    EXPECT_EQ(shown_->transform()->position(), Vector3(-3, 5, 0));
    EXPECT_NEAR(plain_->transform()->position().y, 1.0f, 0.05f);  // resting on the floor
    // The ray ends at y = 4, so it would hit the crate (top at 5.5) but cannot reach the floor
    // (top at 0.5): a miss means the crate is out of queries.
    EXPECT_FALSE(Physics::Raycast({-3, 10, 0}, Vector3::down(), 6.0f));
    EXPECT_TRUE(Physics::OverlapSphere({-3, 5, 0}, 0.4f).empty());
    EXPECT_FALSE(shown_->GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(CosmeticBodies, SwitchedOnTheyFallFromWhereTheyWereAndForcesGivenWhileOffAreGone) {
    Physics::setSimulateCosmetic(false);
    auto* rb = shown_->GetComponent<Rigidbody>();
    // Had this push survived, the crate would drift about 1.8 units during its fall of 0.9 s, far
    // beyond the tolerance on x below.
    rb->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    Step(20);
    Physics::setSimulateCosmetic(true);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Step(100);
    const Vector3 p = shown_->transform()->position();
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_NEAR(p.x, -3.0f, 0.01f);
}

TEST_F(CosmeticBodies, MarkedWhileOffTheyLeaveTheWorldAtOnce) {
    Physics::setSimulateCosmetic(false);
    auto* rb = plain_->GetComponent<Rigidbody>();
    Step(10);
    const Vector3 before = plain_->transform()->position();
    rb->setCosmetic(true);
    Step(20);
    EXPECT_EQ(plain_->transform()->position(), before);
    rb->setCosmetic(false);
    Step(100);
    EXPECT_NEAR(plain_->transform()->position().y, 1.0f, 0.05f);
}

}  // namespace

namespace {

// Islands made only of cosmetic bodies are solved with fewer iterations: what shows still stacks.
class CosmeticIslands : public PhysicsTest {};

TEST_F(CosmeticIslands, StillStack) {
    Box("floor", {0, 0, 0}, {40, 1, 40});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i / 3) * 5.0f, level = static_cast<float>(i % 3);
        // The levels start at 1.2, 2.3 and 3.4, slightly offset sideways, and must settle at 1, 2
        // and 3. The first three crates form a wholly cosmetic stack, the other three a plain one
        // 5 units away.
        crates.push_back(Box("crate", {x + 0.1f * level, 1.2f + 1.1f * level, 0}));
        Body(crates.back())->setCosmetic(i < 3);
    }
    Step(150);
    for (size_t i = 0; i < crates.size(); ++i)
        EXPECT_NEAR(crates[i]->transform()->position().y, 1.0f + static_cast<float>(i % 3), 0.05f) << i;
}

}  // namespace

namespace {

class SuspendedBodies : public PhysicsTest {};

TEST_F(SuspendedBodies, StayPutAndOutOfQueriesThenMoveOnWithTheirVelocities) {
    GameObject* g = Box("thrown", {0, 10, 0});
    Rigidbody* rb = Body(g, false, false);
    rb->setVelocity({3, 0, 0});
    Step(5);
    rb->setSuspended(true);
    const Vector3 at = g->transform()->position();
    Step(20);
    EXPECT_EQ(g->transform()->position(), at);
    EXPECT_EQ(rb->velocity(), Vector3(3, 0, 0));
    EXPECT_FALSE(Physics::Raycast(at + Vector3(0, 5, 0), Vector3::down(), 10.0f));
    rb->setSuspended(false);
    Step(10);
    // Ten steps are 0.2 s, so 0.6 units from where it was held: the 20 suspended steps add
    // nothing.
    EXPECT_NEAR(g->transform()->position().x, at.x + 3.0f * 0.2f, 1e-3f);
}

}  // namespace
