/*
 * Steps an Animator through small clips and controllers and checks its state machine, the pose it
 * gives a bone and the clip events it sends. SetUp writes the assets to files, MakeCharacter puts
 * a loaded controller on a fresh character, and Step, Frames or Seconds then move time on.
 * Parameters set between steps are acted on by the next step. Results are read from the current
 * state, the bone's rotation and the calls kept by the recorder.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"

using namespace engine;
using animation_test::AnimationWorld;
using animation_test::EventRecorder;
using animation_test::kFrame;

namespace {

// Turns the bone evenly from 0° to 90° about Y in one second, so its angle tells the clip time:
// 45° means 0.5 s. The event at 0.4 s comes up once in each loop.
const char* kLoopClip = R"({ "length": 1, "loop": true,
    "events": [ { "time": 0.4, "function": "Hit", "argument": "left" } ],
    "curves": [ { "path": "Bone",
                  "rotation": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] } ] })";
// A single key holds for the whole clip, so this one and the next keep the bone at 0° and at 90°;
// an angle between the two can only come from blending them.
const char* kStillClip = R"({ "length": 1, "loop": true,
    "curves": [ { "path": "Bone", "rotation": [ { "time": 0, "value": [0, 0, 0] } ] } ] })";
const char* kPose90Clip = R"({ "length": 1, "loop": true,
    "curves": [ { "path": "Bone", "rotation": [ { "time": 0, "value": [0, 90, 0] } ] } ] })";
// Without "loop" it plays once. Release is due half way, at 0.25 s, and an exit time of 1 falls
// 0.5 s after the state is entered.
const char* kThrowClip = R"({ "length": 0.5, "events": [ { "time": 0.25, "function": "Release" } ] })";

// Transitions of a state are tried in the order written, so Idle goes to Strike before Throw when
// both conditions hold. exitTime counts in lengths of the state's clip: 0.5 in Strike means 0.5 s,
// 1.5 s and so on, since that clip loops, and 1 in Throw is its end. Fall has neither a clip nor a
// transition out.
const char* kWorkerController = R"({
  "parameters": [ { "name": "IsOnGround", "type": "bool" }, { "name": "Attack", "type": "trigger" },
                  { "name": "Speed", "type": "float" }, { "name": "Mode", "type": "int" } ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "motion": "Anim/Still", "transitions": [
        { "to": "Strike", "conditions": [ { "parameter": "IsOnGround", "mode": "if" } ], "duration": 0 },
        { "to": "Throw", "conditions": [ { "parameter": "Attack", "mode": "if" } ], "duration": 0 },
        { "to": "Turned", "conditions": [ { "parameter": "Mode", "mode": "equals", "threshold": 2 } ],
          "duration": 0.2 } ] },
    { "name": "Strike", "motion": "Anim/Loop", "transitions": [
        { "to": "Idle", "conditions": [ { "parameter": "IsOnGround", "mode": "ifNot" } ],
          "hasExitTime": true, "exitTime": 0.5, "duration": 0 } ] },
    { "name": "Throw", "motion": "Anim/Throw", "transitions": [
        { "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0 } ] },
    { "name": "Turned", "motion": "Anim/Pose90", "transitions": [
        { "to": "Idle", "conditions": [ { "parameter": "Mode", "mode": "notEqual", "threshold": 2 } ],
          "duration": 0 } ] },
    { "name": "Fall" } ],
  "anyStateTransitions": [
    { "to": "Fall", "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 5 } ],
      "duration": 0 } ]
})";

// No default is named, so the machine starts in its one state.
const char* kLoopController = R"({ "states": [ { "name": "Loop", "motion": "Anim/Loop" } ] })";

class AnimatorWorld : public AnimationWorld {
protected:
    void SetUp() override {
        AnimationWorld::SetUp();
        // The files must be in place before a test loads a controller, because loading one also
        // reads the clips its states name.
        Write("Anim/Loop.anim", kLoopClip);
        Write("Anim/Still.anim", kStillClip);
        Write("Anim/Pose90.anim", kPose90Clip);
        Write("Anim/Throw.anim", kThrowClip);
        Write("Ctl/Worker.controller", kWorkerController);
        Write("Ctl/Loop.controller", kLoopController);
    }

    // A character with one animated child "Bone", its animator and an event recorder.
    Animator* MakeCharacter(const std::string& controller) {
        character = GameObject::Create("Character");
        // The name must match the "path" of the curves, or the clips would have no bone to turn.
        bone = GameObject::Create("Bone", character->transform())->transform();
        recorder = character->AddComponent<EventRecorder>();
        Animator* a = character->AddComponent<Animator>();
        a->setRuntimeAnimatorController(LoadController(controller));
        EXPECT_TRUE(a->runtimeAnimatorController()) << controller;
        return a;
    }

    // While a cross-fade runs this already names the state being entered.
    std::string State(Animator* a) { return std::string(a->GetCurrentAnimatorStateInfo().name); }
    // Degrees away from no rotation, without sign or axis.
    float BoneAngle() { return Quaternion::Angle(bone->localRotation(), Quaternion::identity()); }

    GameObject* character = nullptr;
    Transform* bone = nullptr;
    EventRecorder* recorder = nullptr;
};

// ---- Clip events ----------------------------------------------------------------------------------

struct EventSteps {
    const char* name;
    std::vector<float> steps;  // frame lengths, seconds
    size_t fired;              // events at 0.4 s of each 1 s loop passed
};

class ClipEvents : public AnimatorWorld, public ::testing::WithParamInterface<EventSteps> {};

TEST_P(ClipEvents, FireOncePerLoopWhenTheirTimeIsPassed) {
    MakeCharacter("Ctl/Loop");
    for (float dt : GetParam().steps) Step(dt);
    ASSERT_EQ(recorder->calls.size(), GetParam().fired);
    for (const EventRecorder::Call& c : recorder->calls) {
        EXPECT_EQ(c.function, "Hit");
        EXPECT_EQ(c.argument, "left");
    }
}

// The expected count is the number of times 0.4, 1.4, 2.4 s and so on within the sum of the steps:
// 0.3 + 0.4 = 0.7 s passes one, 0.5 + 2.0 = 2.5 s passes three. An event must not get lost when no
// frame lands on its time, nor when one step covers several loops.
INSTANTIATE_TEST_SUITE_P(
    Steps, ClipEvents,
    ::testing::Values(EventSteps{"SixtyFramesASecondForThreeSeconds", std::vector<float>(180, kFrame), 3},
                      EventSteps{"StepEndingBeforeTheEvent", {0.3f}, 0},
                      EventSteps{"StepSkippingOverTheEvent", {0.3f, 0.4f}, 1},
                      EventSteps{"StepSpanningTwoLoops", {0.5f, 2.0f}, 3},
                      EventSteps{"OneStepOfTenLoops", {10.0f}, 10}),
    [](const ::testing::TestParamInfo<EventSteps>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AnimatorWorld, EventsArriveOnTheFrameThatPassesTheirTime) {
    MakeCharacter("Ctl/Loop");
    Seconds(3.0f);
    ASSERT_EQ(recorder->calls.size(), 3u);
    // Events are due at 0.4, 1.4 and 2.4 s. One that falls between two frames arrives with the
    // later frame, hence the tolerance of a frame.
    for (size_t loop = 0; loop < 3; ++loop)
        EXPECT_NEAR(recorder->calls[loop].time, static_cast<float>(loop) + 0.4f, kFrame + 1e-4f) << loop;
}

TEST_F(AnimatorWorld, AHandlerDestroyingTheCharacterEndsTheStep) {
    struct Destroyer : Component {
        bool ReceiveMessage(std::string_view, std::string_view) override {
            // This takes away the character, its animator and this component while the animator is
            // still sending events, so the animator may not touch its own state or send the
            // remaining events once the handler returns.
            DestroyImmediate(gameObject());
            return true;
        }
    };
    MakeCharacter("Ctl/Loop");
    // The Ref turns false when the object is destroyed; the raw pointer in character would not
    // show it.
    Ref<GameObject> alive(character);
    character->AddComponent<Destroyer>();
    Step(5.0f);  // five events due in one step; the first destroys everything
    EXPECT_FALSE(alive);
}

// ---- State machine ----------------------------------------------------------------------------------

TEST_F(AnimatorWorld, ATriggerMovesTheMachineOnceAndIsConsumed) {
    Animator* a = MakeCharacter("Ctl/Worker");
    Frames(2);
    EXPECT_EQ(State(a), "Idle");
    a->SetTrigger("Attack");
    Step(kFrame);
    EXPECT_EQ(State(a), "Throw");
    // Throw lasts 0.5 s, which leaves about half a second in Idle. A trigger still set would start
    // a second throw in that time, and its Release would make two calls.
    Seconds(1.0f);  // the throw ends and returns to idle, where nothing sets the trigger again
    EXPECT_EQ(State(a), "Idle");
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].function, "Release");
}

TEST_F(AnimatorWorld, ATriggerNoTransitionUsesWaitsUntilOneDoes) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->SetTrigger("Attack");
    a->SetBool("IsOnGround", true);  // Idle tries Strike first
    Step(kFrame);
    EXPECT_EQ(State(a), "Strike");
    a->SetBool("IsOnGround", false);
    // Strike is left only at an exit point, half way through a loop. The limit of 120 frames, two
    // seconds, lets a machine that never leaves fail the next check instead of hanging the test.
    for (int i = 0; i < 120 && State(a) == "Strike"; ++i) Step(kFrame);
    EXPECT_EQ(State(a), "Idle");
    // The step that entered Idle did not go on to Idle's own transitions, so the waiting trigger
    // needs one more.
    Step(kFrame);
    EXPECT_EQ(State(a), "Throw");  // the trigger set half a second ago fires here
    Seconds(1.0f);
    EXPECT_EQ(State(a), "Idle");  // and only once
}

TEST_F(AnimatorWorld, BoolLeavesALoopingStateOnlyAtItsExitPoint) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->SetBool("IsOnGround", true);
    Step(kFrame);
    ASSERT_EQ(State(a), "Strike");
    EXPECT_TRUE(a->GetBool("IsOnGround"));
    Seconds(0.7f);  // past the exit point 0.5 of the first pass
    // The exit point at 0.5 went by while the bool was still true. It is not made up for now, or
    // Strike would end at once.
    a->SetBool("IsOnGround", false);
    Seconds(0.7f);  // normalized time about 1.4: the next exit point (1.5) is not reached
    EXPECT_EQ(State(a), "Strike");
    // Now at about 1.6, past the exit point at 1.5 with the condition met.
    Seconds(0.2f);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorWorld, ExitTimeLeavesAOneShotStateWhenItEnds) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->SetTrigger("Attack");
    Step(kFrame);
    ASSERT_EQ(State(a), "Throw");
    Seconds(0.45f);
    EXPECT_EQ(State(a), "Throw");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.9f, 0.05f);
    Seconds(0.1f);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorWorld, AnyStateTransitionFiresFromEveryStateButDoesNotRestartItsTarget) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->SetBool("IsOnGround", true);
    Step(kFrame);
    ASSERT_EQ(State(a), "Strike");
    a->SetFloat("Speed", 6.0f);
    Step(kFrame);
    EXPECT_EQ(State(a), "Fall");
    // Speed stays at 6, so the condition holds on every frame; entering Fall anew each time would
    // keep normalizedTime near 0. The expected 0.5 after 0.5 s also shows that a state without a
    // clip counts as one second long.
    Seconds(0.5f);
    EXPECT_EQ(State(a), "Fall");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.05f);
}

TEST_F(AnimatorWorld, CrossFadeBlendsThePosesOverItsDuration) {
    Animator* a = MakeCharacter("Ctl/Worker");
    Step(kFrame);
    EXPECT_NEAR(BoneAngle(), 0.0f, 0.1f);
    a->SetInteger("Mode", 2);
    Step(kFrame);
    ASSERT_EQ(State(a), "Turned");
    EXPECT_TRUE(a->IsInTransition());
    // Half way into the fade of 0.2 s the bone should be well between 0° and 90°. The wide bounds
    // rule out both end poses without fixing the exact mix.
    Seconds(0.1f);
    EXPECT_GT(BoneAngle(), 20.0f);
    EXPECT_LT(BoneAngle(), 70.0f);
    Seconds(0.2f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_NEAR(BoneAngle(), 90.0f, 0.1f);
}

TEST_F(AnimatorWorld, ACulledAnimatorKeepsItsPoseUntilItIsNeededAndStillFiresEvents) {
    Animator* a = MakeCharacter("Ctl/Loop");
    a->setCullingMode(AnimatorCullingMode::CullUpdateTransforms);
    // The second argument is the normalized start time, so the clip begins at 0.5 s, past its
    // event at 0.4 s. The tiny step evaluates the animator while hardly moving time.
    a->Play("Loop", 0.5f);
    Step(1e-4f);
    // No frame drawn: the bone keeps its rest pose, the state and the events go on.
    EXPECT_NEAR(BoneAngle(), 0.0f, 0.1f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
    // From 0.5 s to 1.5 s the only event time passed is 1.4 s, which makes one call.
    Seconds(1.0f);
    EXPECT_EQ(recorder->calls.size(), 1u);
    // Read on demand: the pose the last step would have written.
    a->Play("Loop", 0.5f);
    Step(1e-4f);
    a->SyncPose();
    EXPECT_NEAR(BoneAngle(), 45.0f, 0.1f);
    // A frame being drawn brings every culled animator's bones up to date.
    a->Play("Loop", 0.25f);
    Step(1e-4f);
    Animator::SyncAllPoses();
    // A quarter of the clip is about 22.5°, away from the 45° left by SyncPose, so the pose must
    // have been written again.
    const float drawn = BoneAngle();
    EXPECT_GT(drawn, 1.0f);
    EXPECT_LT(drawn, 44.0f);
    // A run that shows its frames writes the pose at every step.
    Animator::SetPoseEveryStep(true);
    a->Play("Loop", 0.5f);
    Step(1e-4f);
    EXPECT_NEAR(BoneAngle(), 45.0f, 0.1f);
    // The setting is static and so outlives this animator; it has to be off again for the tests
    // that follow.
    Animator::SetPoseEveryStep(false);
    a->setCullingMode(AnimatorCullingMode::AlwaysAnimate);
    a->Play("Loop", 0.5f);
    Step(1e-4f);
    EXPECT_NEAR(BoneAngle(), 45.0f, 0.1f);
}

TEST_F(AnimatorWorld, ClipsPoseTheBonesTheyKey) {
    Animator* a = MakeCharacter("Ctl/Loop");
    a->Play("Loop", 0.5f);
    Step(1e-4f);
    EXPECT_NEAR(BoneAngle(), 45.0f, 0.1f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorWorld, TheRestPoseIsTheBonesPoseAtTheFirstEvaluationNotAtEnabling) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->setEnabled(false);
    a->setEnabled(true);  // with its controller: the bones are found here
    // Turned after enabling but before the first step: a rest pose taken at enabling would be 0°,
    // one taken at the first evaluation is 30°.
    bone->setLocalRotation(Quaternion::Euler(0, 30, 0));
    a->SetFloat("Speed", 10);  // into "Fall", which has no clip: the rest pose
    Step(kFrame);
    ASSERT_EQ(State(a), "Fall");
    EXPECT_NEAR(BoneAngle(), 30.0f, 0.1f);
}

TEST_F(AnimatorWorld, UnknownNamesWarnAndChangeNothing) {
    Animator* a = MakeCharacter("Ctl/Worker");
    a->SetBool("IsFlying", true);
    a->SetBool("Attack", true);  // a trigger, not a bool
    a->Play("Dance");
    Step(kFrame);
    EXPECT_EQ(State(a), "Idle");
    // One warning each for a parameter that does not exist, one of another type and an unknown
    // state. Had the second call set the trigger, the step would have led to Throw.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AnimatorWorld, ADisabledAnimatorStandsStill) {
    Animator* a = MakeCharacter("Ctl/Loop");
    a->setEnabled(false);
    Seconds(2.0f);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6f);
    a->setEnabled(true);
    // Time goes on from 0 without catching up on the two seconds spent disabled, so only the event
    // at 0.4 s is passed.
    Seconds(0.5f);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(AnimatorWorld, TemplatesNameTheControllerByPath) {
    auto prefab = Prefab::Parse(R"({ "name": "Character",
        "components": [ { "type": "Animator", "controller": "Ctl/Loop", "speed": 2 } ],
        "children": [ { "name": "Bone" } ] })",
                                "test");
    ASSERT_TRUE(prefab);
    GameObject* g = Instantiate(prefab);
    auto* a = g->GetComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    // 0.25 s at speed 2 is 0.5 s of the one-second clip.
    Seconds(0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
