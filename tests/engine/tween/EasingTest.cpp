/*
 * Checks the easing curves by sample values, by properties they share (exact ends, clamping,
 * symmetry) and by the overshoot of the Back curve. Two tests walk the Ease enum by number, so
 * they rely on its values running without gaps from 0 and on each family after the first entry
 * standing as In, Out, InOut.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

// Both enum loops stop here. A curve added after this one goes untested until the constant moves
// on.
constexpr Ease kLast = Ease::InOutBounce;

struct Sample {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the textbook formulas.
const Sample kSamples[] = {
    {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(Easing, MatchesTheCurvesAtSamplePoints) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(s.ease) << " at " << s.t);
        // Two rows traced: InOutQuad at 0.75 is 1 - 2 * 0.25² = 0.875, and OutBounce at 0.2 is
        // still in its first arc, 7.5625 * 0.2² = 0.3025.
        EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 2e-6f);
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutside) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(testing::Message() << "ease " << i);
        // The ends are compared exactly. The bare formula 2^(10t - 10) for InExpo gives about
        // 0.001 at t = 0 and would fail here.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        // Time is clamped, not the result: curves such as OutBack may still leave the range 0 to 1
        // in between.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
    }
}

TEST(Easing, InIsOutTurnedRoundAndInOutPassesHalfwayAtHalfTime) {
    // The families in enum order: In, Out, InOut for each.
    for (int first = static_cast<int>(Ease::InSine); first <= static_cast<int>(kLast); first += 3) {
        const Ease in = static_cast<Ease>(first), out = static_cast<Ease>(first + 1),
                   inOut = static_cast<Ease>(first + 2);
        SCOPED_TRACE(testing::Message() << "family starting at " << first);
        // For InQuad at 0.1 this compares 0.01 with 1 - 0.99, the Out curve read at 0.9.
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
            EXPECT_NEAR(Easing::Evaluate(in, t), 1.0f - Easing::Evaluate(out, 1.0f - t), 1e-5f) << t;
        EXPECT_NEAR(Easing::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Easing, BackOutOvershootsByAboutTenPercentAndZeroOvershootIsCubic) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, static_cast<float>(i) / 1000.0f));
    // The curve peaks near t = 0.58. Steps of 0.001 may just miss the top, which the tolerance
    // allows for.
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    // With no overshoot the formula shrinks to 1 + (t - 1)³, which is OutCubic: 0.875 at t = 0.5.
    for (float t : {0.2f, 0.5f, 0.8f})
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, 0.0f), Easing::Evaluate(Ease::OutCubic, t), 1e-6f);
}
