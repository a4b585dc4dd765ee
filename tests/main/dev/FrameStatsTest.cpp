/*
 * Feeds frame times in seconds to the frame statistics and checks the average in milliseconds and
 * the frame rate derived from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main/dev/FrameStats.h"

namespace wreckcrew {
namespace {

struct StatsCase {
    const char* what;
    std::vector<float> frames;
    float averageMs;
};

// Puts n equal frames in front of the given ones, so nested calls read in playing order.
std::vector<float> Repeat(float seconds, int n, std::vector<float> after = {}) {
    std::vector<float> v(static_cast<size_t>(n), seconds);
    v.insert(v.end(), after.begin(), after.end());
    return v;
}

TEST(FrameStats, AveragesTheLastSixtyFrames) {
    // In the last case 105 frames go in and the 45 slow ones drop out: (30 * 20 ms + 30 * 10 ms) /
    // 60 = 15 ms.
    const StatsCase cases[] = {
        {"no frame yet", {}, 0},
        {"fewer than sixty", {0.01f, 0.03f}, 20},
        {"exactly sixty", Repeat(0.02f, 60), 20},
        {"older frames drop out", Repeat(0.1f, 45, Repeat(0.02f, 30, Repeat(0.01f, 30))), 15},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.what);
        FrameStats s;
        for (float f : c.frames) s.Add(f);
        EXPECT_NEAR(s.averageMs(), c.averageMs, 1e-3f);
        EXPECT_NEAR(s.fps(), c.averageMs > 0 ? 1000.0f / c.averageMs : 0.0f, 1e-2f);
    }
}

}  // namespace
}  // namespace wreckcrew
