/*
 * Checks that the gunman's right arm aims at a point or at a moving transform. The tests set the
 * target and isActive, step one frame, and compare both the point the setter reports and the real
 * direction of the forearm bone. Until isActive is set, a target is only remembered.
 */
#include <gtest/gtest.h>

#include "app/motion/TransformExtension.h"
#include "engine/core/Transform.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/GunIKSetter.h"

using engine::Vector3;
using Game::GunIKSetter;

namespace {

class GunIKSetterTest : public gametest::EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        gunman = Spawn("Prefabs/Characters/Gunman");
        ik = gunman->GetComponent<GunIKSetter>();
        forearm = app::TransformExtension::FindChildRecursive(gunman->transform(), "Bip001 R Forearm");
        Frame();
    }
    // How far the right forearm points away from the direction to `p`, in degrees (the forearm hangs
    // along its -y).
    float ForearmOffAim(Vector3 p) const {
        // The local -y axis is turned into world space, so the angle takes in the pose of the
        // whole arm: 0 is a perfect aim, 180 points straight away.
        Vector3 along = forearm->TransformDirection(Vector3(0, -1, 0));
        return Vector3::Angle(along, p - forearm->position());
    }
    engine::GameObject* gunman = nullptr;
    GunIKSetter* ik = nullptr;
    engine::Transform* forearm = nullptr;
};

}  // namespace

TEST_F(GunIKSetterTest, WithoutATargetItAimsAtTheLastPointGiven) {
    EXPECT_EQ(ik->targetPos(), Vector3::zero());
    ik->SetTarget(Vector3(0, 3, 20));
    ik->isActive = true;
    Frame();
    EXPECT_EQ(ik->targetPos(), Vector3(0, 3, 20));
    EXPECT_LT(ForearmOffAim(Vector3(0, 3, 20)), 30.0f);
}

TEST_F(GunIKSetterTest, ATargetTransformIsFollowedOnlyWhileActive) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->setPosition(Vector3(10, 3, 10));
    ik->SetTarget(target->transform());
    Frame();
    EXPECT_EQ(ik->targetPos(), Vector3::zero());  // not aiming yet
    // Measured before activation as the baseline, since the test asks only that aiming brings the
    // arm nearer than its idle pose.
    const float idle = ForearmOffAim(Vector3(10, 3, 10));
    ik->isActive = true;
    Frame();
    EXPECT_EQ(ik->targetPos(), Vector3(10, 3, 10));
    EXPECT_LT(ForearmOffAim(Vector3(10, 3, 10)), idle);
    target->transform()->setPosition(Vector3(-10, 3, 10));
    Frame();
    EXPECT_EQ(ik->targetPos(), Vector3(-10, 3, 10));
}
