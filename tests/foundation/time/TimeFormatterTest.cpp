/*
 * Table-driven checks of FormatSecond and FormatSecondTrimBegin. Each case pairs a number of
 * seconds and a pattern with the exact text expected, and a mismatch prints both inputs, so the
 * failing row can be told from the others.
 */
#include <gtest/gtest.h>

#include "foundation/time/TimeFormatter.h"

using foundation::TimeFormatter;

TEST(TimeFormatter, FormatSecondFillsEveryPlaceholder) {
    struct Case {
        uint32_t s;
        const char* fmt;
        const char* out;
    } cases[] = {
        {90061, "{hh}:{mm}:{ss}", "01:01:01"},
        {3725, "{h}h{mm}m", "1h02m"},
        {90061, "{d}d {h}:{m}:{s}", "1d 1:1:1"},
        {0, "{dd}/{ss}", "00/00"},
        {864000, "{dd}", "10"},
        {61, "{s}{s}", "11"},
    };
    for (auto& c : cases) EXPECT_EQ(TimeFormatter::FormatSecond(c.s, c.fmt), c.out) << c.s << " " << c.fmt;
}

// Trimming goes by the units the value reaches: 75 s has no hours and starts at the minutes, while
// 3600 s keeps its zero minutes and seconds.
TEST(TimeFormatter, TrimBeginLeavesOutLeadingZeroUnits) {
    struct Case {
        uint32_t s;
        const char* fmt;
        const char* out;
    } cases[] = {
        {75, "{hh}:{mm}:{ss}", "01:15"},
        {3600, "{hh}:{mm}:{ss}", "01:00:00"},
        {0, "{hh}:{mm}:{ss}", "00"},
        {59, "{hh}:{mm}:{ss}", "59"},
        {86400, "{dd}:{hh}:{mm}:{ss}", "01:00:00:00"},
        {3660, "left {h}h {m}m", "1h 1m"},  // text before the first brace is never kept
        {120, "{mm}:{ss}", "02:00"},
        {5, "", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(TimeFormatter::FormatSecondTrimBegin(c.s, c.fmt), c.out) << c.s << " " << c.fmt;
}
