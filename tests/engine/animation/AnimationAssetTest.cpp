/*
 * Checks how clip and controller JSON is read: what is refused and with which message, which
 * values are filled in, and how a parsed clip is sampled. The refused texts stand in two tables of
 * BadAsset that feed parameterized suites, whose fixtures collect the logged errors. The last test
 * writes real files and loads a controller together with its clips, where a missing clip costs an
 * error but not the controller.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

using namespace engine;
using animation_test::AnimationWorld;

namespace {

// One refused text. The name becomes the last part of the test's name, so it must be unique within
// its suite and hold only letters, digits and underscores.
struct BadAsset {
    const char* name;
    const char* text;
    const char* error;  // expected in the one error line, after "<source>: "
};

// AnimationWorld already is a test fixture, so the table row comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadClip : public AnimationWorld, public ::testing::WithParamInterface<BadAsset> {};

// A refused clip must log exactly one error, without follow-up messages. The source name given to
// Parse has to stand right before the place. Since find accepts a part of the message, a row may
// stop short of the full text, as "Euler angles" does.
TEST_P(BadClip, IsRefusedWithAnErrorNamingThePlace) {
    EXPECT_FALSE(AnimationClip::Parse(GetParam().text, "Anim/x.anim"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("Anim/x.anim: ") + GetParam().error), std::string::npos)
        << errors[0];
}

// Indices count from zero, so curves[0].position[0] is the first position key of the first curve.
// NoLength has no keys that a length could be taken from, unlike the clip sampled further down,
// which also gives none and is accepted. EventAfterTheEnd puts an event at 2 s into a clip of 1 s.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadClip,
    ::testing::Values(
        BadAsset{"NotJson", "{ length: 1", "not valid JSON"},
        BadAsset{"NotAnObject", "[1, 2]", "root: an object is expected"},
        BadAsset{"NoLength", R"({ "loop": true })", "clip: needs a positive \"length\""},
        BadAsset{"LoopNotBool", R"({ "length": 1, "loop": "yes" })", "clip: \"loop\" must be true or false"},
        BadAsset{"CurveWithoutPath", R"({ "length": 1, "curves": [ { "rotation": [] } ] })",
                 "curves[0]: needs a \"path\" string"},
        BadAsset{"KeyWithoutTime",
                 R"({ "length": 1, "curves": [ { "path": "A", "position": [ { "value": [1, 2, 3] } ] } ] })",
                 "curves[0].position[0]: needs \"time\""},
        BadAsset{
            "NegativeKeyTime",
            R"({ "length": 1, "curves": [ { "path": "A", "position": [ { "time": -1, "value": [1, 2, 3] } ] } ] })",
            "curves[0].position[0]: \"time\" must be a number of at least 0"},
        BadAsset{
            "RotationOfTwoNumbers",
            R"({ "length": 1, "curves": [ { "path": "A", "rotation": [ { "time": 0, "value": [1, 2] } ] } ] })",
            "curves[0].rotation[0].value: Euler angles"},
        BadAsset{
            "ZeroQuaternion",
            R"({ "length": 1, "curves": [ { "path": "A", "rotation": [ { "time": 0, "value": [0, 0, 0, 0] } ] } ] })",
            "curves[0].rotation[0].value: a zero quaternion"},
        BadAsset{"EventWithoutFunction", R"({ "length": 1, "events": [ { "time": 0.5 } ] })",
                 "events[0]: needs a \"function\" string"},
        BadAsset{"EventAfterTheEnd", R"({ "length": 1, "events": [ { "time": 2, "function": "F" } ] })",
                 "events[0]: lies after the clip's length"}),
    [](const ::testing::TestParamInfo<BadAsset>& testInfo) { return std::string(testInfo.param.name); });

// The position keys are written with the later one first, so sampling is right only if the parser
// sorts them by time. The rotation keys mix both accepted forms: three numbers are Euler angles in
// degrees, four are a quaternion with w last.
TEST(AnimationClip, SamplesKeysInTimeOrderAndHoldsTheEnds) {
    auto clip = AnimationClip::Parse(R"({ "curves": [ { "path": "A/B",
        "position": [ { "time": 2, "value": [2, 0, 0] }, { "time": 1, "value": [0, 0, 0] } ],
        "rotation": [ { "time": 1, "value": [0, 0, 0] }, { "time": 2, "value": [0, 0, 0.7071068, 0.7071068] } ] } ] })",
                                     "test");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);  // the last key, when no length is given
    EXPECT_FALSE(clip->isLooping());
    const BoneCurve& c = clip->curves()[0];
    EXPECT_EQ(c.path, "A/B");
    // Outside the keys at 1 s and 2 s the nearest one holds, so 0 s gives x = 0 and 9 s gives x =
    // 2. Between them the value runs linearly: 1.5 s gives x = 1.
    EXPECT_EQ(c.SamplePosition(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(c.SamplePosition(1.5f), Vector3(1, 0, 0));
    EXPECT_EQ(c.SamplePosition(9.0f), Vector3(2, 0, 0));
    // The quaternion key is 90° about Z, the same as Euler (0, 0, 90).
    EXPECT_TRUE(c.SampleRotation(2.0f) == Quaternion::Euler(0, 0, 90));
    // Half way in time from no turn to 90° is a turn of 45°.
    EXPECT_NEAR(Quaternion::Angle(c.SampleRotation(1.5f), Quaternion::identity()), 45.0f, 0.01f);
}

TEST(AnimationClip, ClipTimeWrapsLoopsAndHoldsTheEndOfOneShots) {
    AnimationClip loop(1.0f, true, {}, {});
    AnimationClip once(1.0f, false, {}, {});
    // 2.25 s is two full passes of 1 s and 0.25 s into the third, while the one-shot clip stays at
    // its end, 1 s.
    EXPECT_NEAR(loop.ClipTime(2.25), 0.25f, 1e-5f);
    EXPECT_NEAR(once.ClipTime(2.25), 1.0f, 1e-6f);
    EXPECT_NEAR(once.ClipTime(0.5), 0.5f, 1e-6f);
}

class BadController : public AnimationWorld, public ::testing::WithParamInterface<BadAsset> {};

// Keeps the same rule as BadClip: no controller comes back, and the single error holds the source
// name directly followed by the place.
TEST_P(BadController, IsRefusedWithAnErrorNamingThePlace) {
    EXPECT_FALSE(AnimatorController::Parse(GetParam().text, "Ctl/x.controller"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("Ctl/x.controller: ") + GetParam().error), std::string::npos)
        << errors[0];
}

// ModeNotFittingTheParameter and UnknownMode fail for different reasons: "greater" is a known mode
// that a bool cannot use, "maybe" is no mode at all. TransitionToNowhere has an exit time, which
// leaves the missing target as its fault. TransitionFiringEveryFrame has neither condition nor
// exit time, so nothing would hold it back.
INSTANTIATE_TEST_SUITE_P(
    Controllers, BadController,
    ::testing::Values(
        BadAsset{"NoStates", R"({ "states": [] })", "controller: needs at least one state"},
        BadAsset{"TwoStatesOfOneName", R"({ "states": [ { "name": "A" }, { "name": "A" } ] })",
                 "states[1]: a second state \"A\""},
        BadAsset{"UnknownParameterType",
                 R"({ "parameters": [ { "name": "P", "type": "vector" } ], "states": [ { "name": "A" } ] })",
                 "parameters[0]: \"type\" must be"},
        BadAsset{
            "TransitionToNowhere",
            R"({ "states": [ { "name": "A", "transitions": [ { "to": "B", "hasExitTime": true } ] } ] })",
            "states[0].transitions[0]: no state \"B\""},
        BadAsset{"UnknownConditionParameter",
                 R"({ "states": [ { "name": "A", "transitions": [ { "to": "A",
                      "conditions": [ { "parameter": "P", "mode": "if" } ] } ] } ] })",
                 "states[0].transitions[0].conditions[0]: no parameter \"P\""},
        BadAsset{
            "ModeNotFittingTheParameter",
            R"({ "parameters": [ { "name": "P", "type": "bool" } ], "states": [ { "name": "A", "transitions": [
                      { "to": "A", "conditions": [ { "parameter": "P", "mode": "greater", "threshold": 1 } ] } ] } ] })",
            "states[0].transitions[0].conditions[0]: mode \"greater\" does not apply to the parameter \"P\""},
        BadAsset{
            "UnknownMode",
            R"({ "parameters": [ { "name": "P", "type": "bool" } ], "states": [ { "name": "A", "transitions": [
                      { "to": "A", "conditions": [ { "parameter": "P", "mode": "maybe" } ] } ] } ] })",
            "states[0].transitions[0].conditions[0]: unknown \"mode\" \"maybe\""},
        BadAsset{"TransitionFiringEveryFrame",
                 R"({ "states": [ { "name": "A" } ], "anyStateTransitions": [ { "to": "A" } ] })",
                 "anyStateTransitions[0]: needs a condition or an exit time"},
        BadAsset{"UnknownDefaultState", R"({ "defaultState": "B", "states": [ { "name": "A" } ] })",
                 "defaultState: no state \"B\""}),
    [](const ::testing::TestParamInfo<BadAsset>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AnimationWorld, ControllerLoadsItsClipsAndKeepsStatesWhoseClipIsMissing) {
    Write("Anim/Walk.anim", R"({ "length": 0.8, "loop": true })");
    // Motions are named without their extension: "Anim/Walk" is read from Anim/Walk.anim, just as
    // "Ctl/Man" below is read from Ctl/Man.controller.
    Write("Ctl/Man.controller", R"({ "defaultState": "Walk",
        "parameters": [ { "name": "Speed", "type": "float", "default": 1.5 } ],
        "states": [ { "name": "Idle", "motion": "Anim/Gone" }, { "name": "Walk", "motion": "Anim/Walk", "speed": 2 } ] })");
    auto c = LoadController("Ctl/Man");
    ASSERT_TRUE(c);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("states[0]: clip \"Anim/Gone\" not found"), std::string::npos) << errors[0];
    // The name "Walk" is resolved to its index 1. Falling back to the first state would give 0.
    EXPECT_EQ(c->defaultState(), 1);
    EXPECT_EQ(c->FindState("Idle"), 0);
    // The state without its clip keeps its place in the list, so the indices of the states after
    // it do not shift.
    EXPECT_FALSE(c->states()[0].motion);
    ASSERT_TRUE(c->states()[1].motion);
    // This is the clip's own 0.8 s; the state's speed of 2 is not worked into it, which would give
    // 0.4.
    EXPECT_FLOAT_EQ(c->states()[1].length(), 0.8f);
    EXPECT_TRUE(c->states()[1].loop());
    EXPECT_FLOAT_EQ(c->parameters()[0].defaultFloat, 1.5f);
}

}  // namespace
