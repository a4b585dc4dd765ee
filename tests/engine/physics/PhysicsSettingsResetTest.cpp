#include "PhysicsFixture.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

// The world outlives the cases of a test process: a process reset gives the next run a fresh world's
// settings, whatever the run before changed.
TEST_F(PhysicsTest, AProcessResetGivesTheNextRunAFreshWorldsSettings) {
    Physics::setGravity({0, 5, 0});
    Physics::setKillHeight(0.5f);
    Physics::setQueriesHitTriggers(false);
    Physics::setSimulateCosmetic(false);
    Physics::IgnoreLayerCollision(8, 9);
    ProcessState::inst().Reset();

    EXPECT_EQ(PhysicsWorld::inst().gravity(), Vector3(0, -9.81f, 0));
    // A body of layer 8 falls (below the old kill height) onto a floor of layer 9 and rests there.
    auto onLayer = [](const std::string& name, int layer, Vector3 position, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->setLayer(layer);
        g->transform()->setPosition(position);
        g->AddComponent<BoxCollider>()->setSize(size);
        return g;
    };
    onLayer("floor", 9, {0, -2, 0}, {10, 1, 10});
    GameObject* falling = onLayer("falling", 8, {0, 0, 0}, Vector3::one());
    Body(falling);
    Step(100);
    EXPECT_TRUE(falling->activeSelf());
    EXPECT_NEAR(falling->transform()->position().y, -1.0f, 0.05f);
    // Queries hit triggers again.
    Box("trigger", {5, 0, 0}, Vector3::one(), true);
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "trigger");
}

}  // namespace physics_test
