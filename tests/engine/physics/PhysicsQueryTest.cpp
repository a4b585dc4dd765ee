/*
 * Casts rays and a sphere into a small row of boxes along +Z and checks which colliders are
 * reported, in what order and at what distance. The fixture lays out the row before each test,
 * mixing solid boxes with a trigger and one on a layer that default raycasts skip. Most tests
 * query without a step, so the world has to take in new or moved objects by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class Queries : public PhysicsTest {
protected:
    // Unit boxes reach 0.5 either side of their centre, so along z the ray meets zone at 1.5,
    // hidden at 2.5, near at 4.5 and far at 9.5.
    void SetUp() override {
        Box("near", {0, 0, 5});
        Box("far", {0, 0, 10});
        Box("zone", {0, 0, 2}, Vector3::one(), true);
        GameObject* hidden = Box("hidden", {0, 0, 3});
        hidden->setLayer(2);  // ignore-raycast
    }
};

TEST_F(Queries, RaycastFindsTheNearestSolidColliderAlongTheRay) {
    RaycastHit hit;
    // The direction has length 7 on purpose: the distance must come back in world units, 4.5, not
    // as a fraction of the vector.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward() * 7.0f, hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3::back());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // A reach of 4 ends before the near box at 4.5, and the two boxes passed on the way are
    // filtered out.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
}

TEST_F(Queries, TriggersAndMaskedLayersAreReportedOnlyWhenAskedFor) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "zone");  // triggers count by default
    // Changes the default for queries that don't say how to treat triggers. It is process-wide and
    // is put back in TearDown.
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(
        Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject()->name(), "hidden");
    // An explicit Collide overrides the default switched off above, so the zone is back. The names
    // are compared unsorted, which makes nearest-first order part of the check.
    std::vector<RaycastHit> all = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), Physics::Infinity,
                                                      Physics::AllLayers, QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    for (const RaycastHit& h : all) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "hidden", "near", "far"}));
}

TEST_F(Queries, OverlapSphereReportsEachTouchedColliderOnce) {
    GameObject* body = GameObject::Create("body");
    body->transform()->setPosition({0, 0, 7});
    Body(body, false, false);
    for (float z : {6.6f, 7.4f}) {
        GameObject* part =
            Box("part" + std::to_string(static_cast<int>(z * 10)), {0, 0, z}, {0.5f, 0.5f, 0.5f});
        // Reparenting has to keep the world position: the part at 6.6 becomes local -0.4 under the
        // body at 7.
        part->transform()->SetParent(body->transform());
    }
    Physics::SyncTransforms();
    // From z 3.6 to 7.4: the near box and both parts of the body, not the hidden box ending at 3.5.
    std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 5.5f}, 1.9f);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject()->name());
    // Sorted because the order of overlap results is not under test.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "part66", "part74"}));
    EXPECT_EQ(found.size(), 3u);
}

TEST_F(Queries, SeeTransformsMovedSinceTheLastStep) {
    GameObject* mover = Box("mover", {20, 0, 0});
    // Gives the physics world the old pose at x 20 first. The move that follows has no step after
    // it, so the query must pick it up itself.
    Step();
    mover->transform()->setPosition({0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "mover");
}

}  // namespace
