/*
 * Runs character joints in a stepped physics world and checks that they hold bodies together, stop
 * turns at their limits, break under load and survive copying. A chain of bones built by one
 * helper serves the falling and copying tests, while the limit and breaking tests use a single box
 * whose joint has no connected body and so holds it to the world. The order of setup matters: a
 * bone's parent must have its rigidbody before the child's joint looks it up. Results are read
 * from transforms and velocities after stepping, except for copying, which compares settings
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class Joints : public PhysicsTest {};

// Both the length of a bone and the offset of a child from its parent, so a child's origin
// coincides with its parent's far end at the start. The gap measured in the chain test relies on
// this.
constexpr float kBone = 0.5f;

// A bone along +X from its origin (the joint with its parent) to its far end, given its physics in the
// order a ragdoll generator uses: body, then collider, then the joint to the parent's body.
GameObject* Bone(const std::string& name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    // Without a parent the bone is the root of the chain: it starts 3 m up, is heavier than the
    // others and gets no joint, so the whole chain is free to fall.
    g->transform()->setLocalPosition(parent ? Vector3(kBone, 0, 0) : Vector3(0, 3, 0));
    g->AddComponent<Rigidbody>()->setMass(parent ? 1.0f : 3.0f);
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->setDirection(0);
    capsule->setRadius(0.08f);
    capsule->setHeight(kBone);
    // Direction 0 lays the capsule along X, and its height counts from cap to cap. Centring it at
    // 0.25 makes it run from the bone's origin at 0 to its far end at 0.5.
    capsule->setCenter({kBone * 0.5f, 0, 0});
    if (parent) {
        auto* joint = g->AddComponent<CharacterJoint>();
        joint->setConnectedBody(parent->GetComponent<Rigidbody>());
        joint->setSwing1Limit({30});
    }
    return g;
}

TEST_F(Joints, ElevenBoneChainFallsAndSettlesInOnePiece) {
    // One unit thick and centred at -0.5, so the floor's upper face lies at y = 0 and the heights
    // checked at the end can be read as heights above it.
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> bones{Bone("bone0", nullptr)};
    for (int i = 1; i < 11; ++i) bones.push_back(Bone("bone" + std::to_string(i), bones.back()->transform()));
    float fastest = 0.0f, widestGap = 0.0f;
    for (int step = 0; step < 400; ++step) {
        Step();
        for (size_t i = 0; i < bones.size(); ++i) {
            fastest = std::max(fastest, bones[i]->GetComponent<Rigidbody>()->velocity().magnitude());
            if (i == 0) continue;
            // Each joint should keep the parent's far end on the child's origin. Their distance is
            // the joint's stretch, and its largest value over all steps is kept, so a brief
            // separation on impact counts too.
            Vector3 parentEnd = bones[i - 1]->transform()->TransformPoint({kBone, 0, 0});
            widestGap = std::max(widestGap, Vector3::Distance(parentEnd, bones[i]->transform()->position()));
        }
    }
    EXPECT_LT(fastest, 12.0f);  // a 3 m fall reaches under 8 m/s
    EXPECT_LT(widestGap, 0.05f);
    for (GameObject* b : bones) {
        EXPECT_LT(b->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f) << b->name();
        float y = b->GetComponent<Rigidbody>()->worldCenterOfMass().y;
        EXPECT_GT(y, 0.0f) << b->name();
        // A bone lying flat has its centre about one radius, 0.08, above the floor. The wider
        // bound leaves room for bones that come to rest on others, yet still fails one left
        // standing upright on top of the heap.
        EXPECT_LT(y, 0.4f) << b->name();
    }
}

// One way of driving the joint against a limit. The sign of expected follows the right axis: a
// turn driven backwards about axisOfTurn ends at a negative angle.
struct LimitCase {
    const char* name;
    Vector3 spin;        // angular velocity kept on the body, world axes
    Vector3 axisOfTurn;  // the axis the resulting turn is measured about
    float expected;      // degrees
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class JointLimits : public PhysicsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(JointLimits, StopTheTurnAtTheLimit) {
    const LimitCase& c = GetParam();
    GameObject* g = Box("arm", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* rb = Body(g, false, false);
    auto* joint = g->AddComponent<CharacterJoint>();
    // Twist is about X and the first swing about Y, which leaves Z for the second swing. The four
    // limits all differ, so a joint that mixed up its axes or the ends of the twist range would
    // stop at the wrong angle.
    joint->setAxis({1, 0, 0});
    joint->setSwingAxis({0, 1, 0});
    joint->setLowTwistLimit({-10});
    joint->setHighTwistLimit({60});
    joint->setSwing1Limit({20});
    joint->setSwing2Limit({50});
    for (int i = 0; i < 100; ++i) {
        // The speed is set again before each step because the limit takes it away; this keeps
        // pressing the body against the stop for the whole run.
        rb->setAngularVelocity(c.spin);
        Step();
    }
    Quaternion q = g->transform()->rotation();
    // A unit quaternion holds axis * sin(half angle) in x, y, z and cos(half angle) in w. For a
    // twist of 60 degrees, along is 0.5 and w is 0.866, so atan2 gives 30 degrees and doubling it
    // gives 60. The dot product keeps the sign of the turn.
    float along = Vector3::Dot(Vector3(q.x, q.y, q.z), c.axisOfTurn);
    float degrees = 2.0f * std::atan2(along, q.w) * Mathf::Rad2Deg;
    EXPECT_NEAR(degrees, c.expected, 2.0f);
    EXPECT_LT(Vector3::Distance(g->transform()->position(), Vector3::zero()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JointLimits,
                         ::testing::Values(LimitCase{"TwistUpToHigh", {3, 0, 0}, {1, 0, 0}, 60},
                                           LimitCase{"TwistDownToLow", {-3, 0, 0}, {1, 0, 0}, -10},
                                           LimitCase{"Swing1AboutSwingAxis", {0, 3, 0}, {0, 1, 0}, 20},
                                           LimitCase{"Swing2AboutTheThirdAxis", {0, 0, -3}, {0, 0, 1}, -50}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Catches the message sent when a joint breaks and declines all others by returning false. The
// argument is copied into a string, so it can be read after the call; the test parses it as the
// force.
class BreakListener : public Component {
    ENGINE_COMPONENT(BreakListener)
public:
    std::string heard;
    bool ReceiveMessage(std::string_view method, std::string_view argument) override {
        if (method != "OnJointBreak") return false;
        heard = argument;
        return true;
    }
};

TEST_F(Joints, AnOverloadedJointBreaksAndIsDestroyed) {
    GameObject* g = Box("lamp", {0, 5, 0});
    Rigidbody* rb = Body(g);
    rb->setMass(5.0f);
    auto* listener = g->AddComponent<BreakListener>();
    // The joint is destroyed during the steps, so a plain pointer would dangle. The Ref turns
    // false instead, which is how the test sees the destruction.
    Ref<CharacterJoint> joint(g->AddComponent<CharacterJoint>());
    joint->setBreakForce(10.0f);  // the lamp weighs 49 N
    Step(3);
    EXPECT_FALSE(joint);
    EXPECT_GT(std::stof(listener->heard), 10.0f);
    Step(20);
    EXPECT_LT(rb->velocity().y, -3.0f);  // falling freely
}

TEST_F(Joints, ACopyKeepsItsJointSettingsAndItsOwnConnection) {
    GameObject* root = Bone("pelvis", nullptr);
    root->GetComponent<Rigidbody>()->setUseGravity(false);
    GameObject* thigh = Bone("thigh", root->transform());
    thigh->GetComponent<Rigidbody>()->setMass(3.5f);
    auto* joint = thigh->GetComponent<CharacterJoint>();
    joint->setSwing1Limit({30, 0.1f, 0});
    joint->setLowTwistLimit({-40});
    int errors = 0;
    // The lambda counts into a local variable by reference, so the listener has to be removed
    // before this test returns. It spans just the copying, where any logged error fails the test.
    int listener =
        Log::AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    GameObject* copy = Instantiate(root);
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, 0);
    GameObject* copiedThigh = copy->transform()->Find("thigh")->gameObject();
    auto* copied = copiedThigh->GetComponent<CharacterJoint>();
    ASSERT_NE(copied, nullptr);
    // The link must lead to the copied pelvis. Had the reference been copied as it stood, the new
    // thigh would hang from the original body.
    EXPECT_EQ(copied->connectedBody(), copy->GetComponent<Rigidbody>());
    EXPECT_EQ(copied->swing1Limit().limit, 30.0f);
    EXPECT_EQ(copied->swing1Limit().bounciness, 0.1f);
    EXPECT_EQ(copied->lowTwistLimit().limit, -40.0f);
    // The break force was never set here, so this checks that the unbreakable default, infinity,
    // also comes through the copy.
    EXPECT_TRUE(std::isinf(copied->breakForce()));
    EXPECT_EQ(copiedThigh->GetComponent<Rigidbody>()->mass(), 3.5f);
    EXPECT_EQ(copiedThigh->GetComponent<CapsuleCollider>()->direction(), 0);
}

}  // namespace
