#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterJoint.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// A dumbbell: a body with a box, and below it a welded body with its own box two units to the right.
class WeldedBodies : public PhysicsTest {
protected:
    void SetUp() override {
        carrierObject_ = Box("carrier", {0, 10, 0});
        carrier_ = Body(carrierObject_, false, false);
        carrier_->setAngularDrag(0.0f);
        GameObject* part = Box("part", {2, 10, 0});
        part->transform()->SetParent(carrierObject_->transform());
        part_ = part->AddComponent<Rigidbody>();
        part_->setWelded(true);
        part_->setUseGravity(false);
        part_->setMass(3.0f);
    }
    GameObject* carrierObject_ = nullptr;
    Rigidbody* carrier_ = nullptr;
    Rigidbody* part_ = nullptr;
};

TEST_F(WeldedBodies, TheWeldedPartIsShapeOfTheBodyAboveAndMovesWithIt) {
    Step();
    // Both boxes are one body: the centre of mass lies between them, and a ray finds the part as the
    // carrier's.
    EXPECT_NEAR(carrier_->worldCenterOfMass().x, 1.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 20, 0}, Vector3::down(), hit, 20.0f));
    EXPECT_EQ(hit.rigidbody, carrier_);
    carrier_->setAngularVelocity({0, 0, 1});
    Step(25);
    // Turned about the middle by half a radian, the part keeps its place on the whole.
    const Vector3 p = part_->transform()->position();
    EXPECT_NEAR(Vector3::Distance(p, carrier_->worldCenterOfMass()), 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f + std::sin(0.5f), 1e-3f);
    EXPECT_NEAR((part_->velocity() - Vector3(-std::sin(0.5f), std::cos(0.5f), 0)).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(part_->angularVelocity(), carrier_->angularVelocity());
}

TEST_F(WeldedBodies, ForcesOnThePartMoveTheWholeByWhatTheyWouldGiveThePart) {
    Step();
    // A velocity change of 2 given to the part (mass 3) is an impulse of 6 on the whole (the carrier's
    // own mass of 1) at the part's place, which also turns it.
    part_->AddForce({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(carrier_->velocity().y, 6.0f, 1e-4f);
    EXPECT_GT(carrier_->angularVelocity().z, 0.0f);
    const struct {
        ForceMode mode;
        float perMass;  // the impulse a unit force gives in this step, for a part of mass 3
    } cases[] = {{ForceMode::Impulse, 1.0f}, {ForceMode::VelocityChange, 3.0f}};
    for (const auto& c : cases) {
        carrier_->setVelocity(Vector3::zero());
        part_->AddForceAtPosition({1, 0, 0}, carrier_->worldCenterOfMass(), c.mode);
        EXPECT_NEAR(carrier_->velocity().x, c.perMass, 1e-4f);
    }
}

TEST_F(WeldedBodies, UnweldedThePartMovesOnAsItsPlaceDidAndItsJointConnects) {
    auto* joint = part_->gameObject()->AddComponent<CharacterJoint>();
    joint->setConnectedBody(carrier_);
    carrier_->setAngularVelocity({0, 0, 1});
    Step();
    const Vector3 expected = part_->velocity();
    part_->setWelded(false);
    EXPECT_NEAR((part_->velocity() - expected).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(carrier_->worldCenterOfMass().x, 0.0f, 0.05f);  // its own box only
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(part_->worldCenterOfMass() + Vector3(0, 5, 0), Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.rigidbody, part_);
    // Jointed, the two stay together as they spin on.
    const float apart = Vector3::Distance(part_->position(), carrier_->position());
    Step(50);
    EXPECT_NEAR(Vector3::Distance(part_->position(), carrier_->position()), apart, 0.05f);
    // Welded again, it is part of the whole once more.
    part_->setWelded(true);
    EXPECT_NEAR(Vector3::Distance(carrier_->worldCenterOfMass(), part_->transform()->position()), 1.0f,
                0.05f);
    ASSERT_TRUE(
        Physics::Raycast(part_->transform()->position() + Vector3(0, 5, 0), Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.rigidbody, carrier_);
}

TEST_F(WeldedBodies, AWeldedPartOfADormantBodyStaysStill) {
    carrier_->setCosmetic(true);
    Physics::setSimulateCosmetic(false);
    part_->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_EQ(part_->transform()->position(), Vector3(2, 10, 0));
    EXPECT_EQ(part_->velocity(), Vector3::zero());
}

TEST_F(WeldedBodies, SeveralAtOnceEachTakeTheirOwnColliders) {
    // A second part below the first: welded and unwelded together with it.
    GameObject* tip = Box("tip", {4, 10, 0});
    tip->transform()->SetParent(part_->transform());
    Rigidbody* tipBody = tip->AddComponent<Rigidbody>();
    tipBody->setUseGravity(false);
    Rigidbody* both[] = {part_, tipBody};
    Rigidbody::SetWelded(both, true);
    Step();
    RaycastHit hit;
    for (float x : {2.0f, 4.0f}) {
        ASSERT_TRUE(Physics::Raycast({x, 20, 0}, Vector3::down(), hit, 20.0f)) << x;
        EXPECT_EQ(hit.rigidbody, carrier_) << x;
    }
    EXPECT_NEAR(carrier_->worldCenterOfMass().x, 2.0f, 1e-4f);
    carrier_->setVelocity({0, 1, 0});
    Rigidbody::SetWelded(both, false);
    const struct {
        float x;
        Rigidbody* body;
    } cases[] = {{0.0f, carrier_}, {2.0f, part_}, {4.0f, tipBody}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Physics::Raycast({c.x, 20, 0}, Vector3::down(), hit, 20.0f)) << c.x;
        EXPECT_EQ(hit.rigidbody, c.body) << c.x;
        EXPECT_NEAR(c.body->velocity().y, 1.0f, 1e-4f) << c.x;
    }
}

class ContactReports : public PhysicsTest {
protected:
    void SetUp() override {
        Box("floor", {0, 0, 0}, {20, 1, 20});
        Box("volume", {0, 3, 0}, {4, 1, 4}, true);
        body_ = Body(Box("crate", {0, 5, 0}));
        body_->setReportsContacts(true);
    }
    Rigidbody* body_ = nullptr;
};

TEST_F(ContactReports, ABodyIsTouchedWhenItLandsNotWhenItPassesATrigger) {
    // 5 → 3.5 (the volume) takes about 0.55 s, to the floor about 0.9 s.
    Step(35);
    EXPECT_LT(body_->transform()->position().y, 3.0f);
    EXPECT_FALSE(body_->touched());
    Step(20);
    EXPECT_TRUE(body_->touched());
    // Switching reports on again starts over; it still rests on the floor.
    body_->setReportsContacts(true);
    EXPECT_FALSE(body_->touched());
    Step();
    EXPECT_TRUE(body_->touched());
    body_->setReportsContacts(false);
    Step(5);
    EXPECT_FALSE(body_->touched());
}

}  // namespace
