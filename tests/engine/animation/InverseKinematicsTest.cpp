/*
 * Checks that arms reach their goals and the head turns to its target when a receiver asks for it
 * during the animator's IK pass, and also tests the two-bone solver alone. IKWorld builds a bare
 * skeleton without a controller, so no clip moves the bones and their positions come from IK.
 * Tests fill in the Aim component, step one frame, during which the animator calls it back, and
 * then read the bones. The right arm ends in a hand bone and the left does not, so both ways of
 * finding the end of an arm are covered.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/animation/TwoBoneIK.h"

using namespace engine;
using animation_test::AnimationWorld;
using animation_test::kFrame;

namespace {

// Aims the hands at their goals (and the head at `look`) every IK pass, like a gun-aiming rig.
class Aim : public Component, public AnimatorIKReceiver {
public:
    // World positions. They are handed to the animator in the next pass, so a change takes effect
    // with the next step.
    Vector3 goal, leftGoal, look;
    bool aimHand = true, aimHead = false;
    // Weights are given along with the goals in each pass, since a goal holds just for the pass
    // that sets it. A weight of 1 asks for the goal in full.
    void OnAnimatorIK(Animator& a, int) override {
        if (aimHand) {
            a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
            a.SetIKPosition(AvatarIKGoal::RightHand, goal);
            a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
            a.SetIKPosition(AvatarIKGoal::LeftHand, leftGoal);
        }
        if (aimHead) {
            a.SetLookAtWeight(1.0f);
            a.SetLookAtPosition(look);
        }
    }
};

// Shoulders at y 1.5, x ∓0.2; upper arm and forearm 0.3 each along the arm's outward x. The right arm
// has a hand bone; the left arm ends at its forearm.
class IKWorld : public AnimationWorld {
protected:
    void SetUp() override {
        AnimationWorld::SetUp();
        character = GameObject::Create("Character");
        // The animator finds its humanoid bones by these names, so they must match exactly. The
        // heights add up to the shoulders': 1.0 + 0.3 + 0.2 = 1.5.
        Transform* pelvis = Bone("Bip001 Pelvis", character->transform(), {0, 1.0f, 0});
        Transform* spine = Bone("Bip001 Spine1", pelvis, {0, 0.3f, 0});
        head = Bone("Bip001 Head", spine, {0, 0.4f, 0});
        Transform* rUpper = Bone("Bip001 R UpperArm", spine, {-0.2f, 0.2f, 0});
        Transform* rFore = Bone("Bip001 R Forearm", rUpper, {-0.3f, 0, 0});
        rightHand = Bone("Bip001 R Hand", rFore, {-0.3f, 0, 0});
        Transform* lUpper = Bone("Bip001 L UpperArm", spine, {0.2f, 0.2f, 0});
        leftForearm = Bone("Bip001 L Forearm", lUpper, {0.3f, 0, 0});
        animator = character->AddComponent<Animator>();
        aim = character->AddComponent<Aim>();
        // The receiver is registered by hand. Adding the component to the same object is not what
        // the tests rely on.
        animator->AddIKReceiver(aim);
    }

    Transform* Bone(const char* name, Transform* parent, Vector3 local) {
        Transform* t = GameObject::Create(name, parent)->transform();
        t->setLocalPosition(local);
        return t;
    }
    // The left forearm's end: 0.3 beyond the elbow along the forearm's own x.
    Vector3 LeftHandEnd() const { return leftForearm->TransformPoint({0.3f, 0, 0}); }

    GameObject* character = nullptr;
    Transform *head = nullptr, *rightHand = nullptr, *leftForearm = nullptr;
    Animator* animator = nullptr;
    Aim* aim = nullptr;
};

// World positions of the upper arms, to be kept in step with the offsets in SetUp. IK turns the
// arms about these points, so they stay valid after a step.
const Vector3 kRightShoulder{-0.2f, 1.5f, 0}, kLeftShoulder{0.2f, 1.5f, 0};

// The parameter is an offset from the right shoulder, not a world position.
class ReachableGoal : public IKWorld, public ::testing::WithParamInterface<Vector3> {};

TEST_P(ReachableGoal, PutsBothHandsOnIt) {
    const Vector3 p = GetParam();
    aim->goal = kRightShoulder + p;
    aim->leftGoal = kLeftShoulder + Vector3(-p.x, p.y, p.z);  // mirrored
    Step(kFrame);
    EXPECT_LT(Vector3::Distance(rightHand->position(), aim->goal), 1e-3f) << rightHand->position();
    // Bone lengths stay as they were.
    EXPECT_NEAR(Vector3::Distance(rightHand->position(), rightHand->parent()->position()), 0.3f, 1e-4f);
    EXPECT_LT(Vector3::Distance(LeftHandEnd(), aim->leftGoal), 1e-3f) << LeftHandEnd();
}

// All goals lie within the arm's reach of 0.6. The one across the chest is about 0.35 away and
// needs a strongly bent elbow. The last two lie on the line of the straight arm, where the goal's
// direction gives no plane for the elbow to bend in.
INSTANTIATE_TEST_SUITE_P(Goals, ReachableGoal,
                         ::testing::Values(Vector3(-0.2f, -0.2f, 0.3f),  // down, out and forward
                                           Vector3(0, 0, 0.5f),          // straight ahead
                                           Vector3(0.2f, 0.2f, 0.2f),    // across the chest, bent hard
                                           Vector3(-0.45f, 0, 0),        // along the straight arm
                                           Vector3(-0.59f, 0, 0.0f)));   // almost the full reach

TEST_F(IKWorld, AnUnreachableGoalStretchesTheArmTowardsIt) {
    aim->goal = kRightShoulder + Vector3(0, 0, 3.0f);
    aim->leftGoal = kLeftShoulder + Vector3(0, 0, 0.4f);
    Step(kFrame);
    Vector3 reach = rightHand->position() - kRightShoulder;
    // The goal is 3.0 away and the arm is 0.3 + 0.3 long, so it ends up straight at 0.6, pointing
    // at the goal without being stretched.
    EXPECT_NEAR(reach.magnitude(), 0.6f, 1e-3f);
    EXPECT_GT(Vector3::Dot(reach.normalized(), Vector3::forward()), 0.999f);
}

TEST_F(IKWorld, GoalsHoldOnlyWhileAReceiverSetsThem) {
    aim->goal = kRightShoulder + Vector3(0, 0, 0.5f);
    aim->leftGoal = kLeftShoulder + Vector3(0, 0, 0.5f);
    Step(kFrame);
    ASSERT_LT(Vector3::Distance(rightHand->position(), aim->goal), 1e-3f);
    // The receiver stays registered but is disabled, so it no longer passes its goals on and the
    // new goal below goes unseen.
    aim->setEnabled(false);
    Vector3 held = rightHand->position();
    aim->goal = kRightShoulder + Vector3(0, -0.5f, 0);
    Step(kFrame);
    // With no clip to rewrite the bones, the hand stays exactly where the last pass left it.
    EXPECT_EQ(rightHand->position(), held);
}

TEST_F(IKWorld, LookAtTurnsTheHeadToTheTarget) {
    aim->aimHand = false;
    aim->aimHead = true;
    // At the head's own height, 45° between forward and the x axis, so a pure turn to the side
    // reaches it.
    aim->look = head->position() + Vector3(3, 0, 3);
    Step(kFrame);
    // The head's facing was the character's forward when bound.
    EXPECT_GT(Vector3::Dot(head->forward(), Vector3(1, 0, 1).normalized()), 0.999f);
}

TEST_F(IKWorld, HumanoidBonesAreFoundByTheSkeletonsNames) {
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), rightHand);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftLowerArm), leftForearm);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Neck), head);  // no neck bone: the head stands in
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftUpperLeg), nullptr);
    EXPECT_STREQ(HumanBoneName(HumanBodyBones::RightLowerArm), "Bip001 R Forearm");
}

// The elbow starts at (1, 0, 0) and the hand at (1, 1, 0). The target is about 1.44 from the
// shoulder, within the reach of 2, and lies in the same plane.
TEST(TwoBoneIK, KeepsTheElbowsBendPlane) {
    GameObject* upperObj = GameObject::Create("upper");
    Transform* upper = upperObj->transform();
    Transform* lower = GameObject::Create("lower", upper)->transform();
    Transform* hand = GameObject::Create("hand", lower)->transform();
    lower->setLocalPosition({1, 0, 0});
    hand->setLocalPosition({0, 1, 0});  // bent 90° in the XY plane
    Vector3 target{1.2f, 0.8f, 0};
    // The arm's end is passed as a position and not as a bone, which is what lets an arm without a
    // hand be solved. The hand follows as a child of the lower bone.
    TwoBoneIK::Solve(*upper, *lower, hand->position(), target);
    EXPECT_LT(Vector3::Distance(hand->position(), target), 1e-4f);
    EXPECT_NEAR(lower->position().z, 0.0f, 1e-5f);
    // No fixture cleans up here, so the test removes its objects itself before others run.
    Runtime::inst().Shutdown();
}

}  // namespace
