/*
 * Checks that UtcSecond drops the fraction and caches by the engine's real time, and that
 * ToUtcMilliSecond gives one count for the UTC and local forms of an instant.
 */
#include <gtest/gtest.h>

#include "app/data/InternalTimeUtil.h"
#include "engine/core/Time.h"
#include "foundation/time/SystemClock.h"

using app::InternalTimeUtil;

TEST(InternalTimeUtil, UtcSecondIsCachedForOneSecondOfRealTime) {
    foundation::SystemClock::SetUtcSource([] { return 5000.5; });
    engine::Time::BeginFrame(0.016f, 3.0f);
    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 5000u);
    foundation::SystemClock::SetUtcSource([] { return 5003.0; });
    // Only 0.9 s after the first read, so 5000 stands; at 4.1 it is 1.1 s old.
    engine::Time::BeginFrame(0.016f, 3.9f);
    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 5000u);
    engine::Time::BeginFrame(0.016f, 4.1f);
    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 5003u);
    // The source is static and would otherwise stay set for later tests.
    foundation::SystemClock::SetUtcSource({});
}

TEST(InternalTimeUtil, MillisecondsSince1970) {
    auto t = foundation::DateTime::FromWallMilliseconds(1234567, foundation::DateTimeKind::Utc);
    EXPECT_EQ(InternalTimeUtil::ToUtcMilliSecond(t), 1234567.0);
    EXPECT_EQ(InternalTimeUtil::ToUtcMilliSecond(t.ToLocalTime()), 1234567.0);
}
