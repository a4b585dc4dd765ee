#include "PhysicsFixture.h"

namespace physics_test {

TEST_F(PhysicsTest, BodiesFallingBelowTheKillHeightAreSwitchedOff) {
    Physics::setKillHeight(-5.0f);
    GameObject* falling = Box("falling", {0, 0, 0});
    Body(falling);
    GameObject* resting = Box("resting", {5, 0, 0});
    Body(resting, false, false);  // no gravity: stays above the line
    GameObject* kinematic = Box("kinematic", {10, -20, 0});
    Body(kinematic, true);  // placed by the game, never dropped
    Step(100);              // two seconds: about 20 units of fall
    EXPECT_FALSE(falling->activeSelf());
    EXPECT_TRUE(resting->activeSelf());
    EXPECT_TRUE(kinematic->activeSelf());
    Physics::setKillHeight(-Physics::Infinity);
}

}  // namespace physics_test
