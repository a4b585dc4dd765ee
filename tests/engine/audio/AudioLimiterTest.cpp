#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioLimiter.h"

namespace engine {
namespace {

TEST(AudioLimiter, TurnsDownAtOnceAndRecoversAfterThePeak) {
    AudioLimiter limiter(48000);
    std::vector<float> mix(2 * 48000, 0.5f);
    mix[0] = 2.0f;  // one loud frame, left only
    mix[1] = 0.5f;
    EXPECT_EQ(limiter.Process(mix.data(), 48000), 1);
    EXPECT_LE(mix[0], AudioLimiter::kCeiling + 1e-6f);
    EXPECT_NEAR(mix[1], 0.5f * AudioLimiter::kCeiling / 2.0f, 1e-6f);  // both sides together
    EXPECT_LT(mix[3], 0.5f);                                           // still recovering
    EXPECT_NEAR(mix.back(), 0.5f, 1e-4f);                              // recovered within the second
    EXPECT_NEAR(limiter.gain(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
