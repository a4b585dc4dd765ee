/*
 * Checks the cached UTC second, the conversions between dates and epoch seconds, and the calendar
 * comparisons. The fixture fixes the time zone and lets a test replace the UTC clock, so results
 * do not depend on the machine. Engine ticks supply the real time by which the cached second ages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/core/Runtime.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/SystemClock.h"
#include "foundation/time/TimeUtils.h"

using namespace foundation;

namespace {
class TimeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // China Standard Time: no daylight saving, so the expected dates are plain.
        setenv("TZ", "CST-8", 1);
        // A POSIX zone string gives what is added to local time to reach UTC, so -8 means eight
        // hours ahead of it. tzset makes the C library take up the new value.
        tzset();
    }
    // The clock source is shared by the process, so a fixed time must not outlast its test.
    void TearDown() override { SystemClock::SetUtcSource({}); }
    static void SetNowUtc(double s) {
        SystemClock::SetUtcSource([s] { return s; });
    }
    // Takes the date's wall clock as UTC, with no zone shift, to give the expected epoch seconds.
    static double Utc(int y, int mo, int d, int h, int mi, int s) {
        return static_cast<double>(DateTime::Create(y, mo, d, h, mi, s).wallMilliseconds()) / 1000.0;
    }
};
}  // namespace

TEST_F(TimeUtilsTest, UtcSecondIsCachedForATenthOfASecondOfRealTime) {
    SetNowUtc(1000.2);
    engine::Runtime::inst().Tick(0.016f, 5.0f);
    EXPECT_EQ(TimeUtils::UtcSecond(), 1000u);
    SetNowUtc(1001.1);
    engine::Runtime::inst().Tick(0.016f, 5.09f);
    EXPECT_EQ(TimeUtils::FetchCurUtcInSecond(), 1000u);  // the second changed, the cache holds
    engine::Runtime::inst().Tick(0.016f, 5.2f);
    EXPECT_EQ(TimeUtils::UtcSecond(), 1001u);
}

// The SDK worker stamps its records while the main thread advances the frame clock; the thread
// sanitizer run holds this to no race.
TEST_F(TimeUtilsTest, UtcSecondMayBeReadByAWorkerWhileFramesAdvance) {
    // Set before the worker starts; as the clock stands still, a cached and a fresh reading must
    // both give 2000.
    SetNowUtc(2000.5);
    std::thread worker([] {
        for (int i = 0; i < 2000; ++i) EXPECT_EQ(TimeUtils::UtcSecond(), 2000u);
    });
    for (int i = 0; i < 200; ++i) engine::Runtime::inst().Tick(0.016f, 0.01f * static_cast<float>(i));
    // The worker must finish before TearDown replaces the clock source it reads.
    worker.join();
}

TEST_F(TimeUtilsTest, ConversionsBetweenDatesAndSeconds) {
    EXPECT_EQ(TimeUtils::ToUtcSecond("1970-01-02"), 86400u);
    EXPECT_EQ(TimeUtils::ToUtcSecond(""), 0u);
    EXPECT_EQ(TimeUtils::ToUtcSecond("2024-13-01"), 0u);  // malformed: logged, 0
    EXPECT_EQ(TimeUtils::FromStrTimeDec(""), TimeUtils::Epoch);
    DateTime local = TimeUtils::FromEpochSeconds(Utc(2024, 3, 1, 20, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString(), "2024-03-02 04:00:00");
    EXPECT_EQ(TimeUtils::ToEpochSeconds(local), Utc(2024, 3, 1, 20, 0, 0));
    EXPECT_EQ(TimeUtils::ToIsoUtc(static_cast<uint32_t>(Utc(2024, 3, 1, 20, 5, 9))), "2024-03-01T20:05:09Z");
    // The largest 32-bit value must stay unsigned on its way to a date; read as signed it would be
    // -1, just before 1970.
    EXPECT_EQ(TimeUtils::ToIsoUtc(UINT32_MAX), "2106-02-07T06:28:15Z");
    // Local midnight of 2024-03-02 is 2024-03-01 16:00 UTC.
    EXPECT_EQ(TimeUtils::GetDayBegin(static_cast<uint32_t>(Utc(2024, 3, 1, 20, 0, 0))),
              static_cast<uint32_t>(Utc(2024, 3, 1, 16, 0, 0)));
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 2), 29);
    // 1900 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(1900, 2), 28);
}

TEST_F(TimeUtilsTest, CalendarComparisons) {
    auto D = [](int y, int m, int d, int h = 12) { return DateTime::Create(y, m, d, h); };
    EXPECT_TRUE(TimeUtils::IsSameDay(D(2024, 5, 6, 0), D(2024, 5, 6, 23)));
    EXPECT_FALSE(TimeUtils::IsSameDay(D(2023, 5, 6), D(2024, 5, 6)));
    EXPECT_TRUE(TimeUtils::IsSameMonth(D(2024, 5, 1), D(2024, 5, 31)));
    // 2024-05-06 is a Monday, 2024-05-12 a Sunday.
    EXPECT_TRUE(TimeUtils::IsSameWeek(D(2024, 5, 6), D(2024, 5, 12)));
    // May 5 is a Sunday and the next day starts a new week: weeks run from Monday to Sunday.
    EXPECT_FALSE(TimeUtils::IsSameWeek(D(2024, 5, 5), D(2024, 5, 6)));
    EXPECT_FALSE(TimeUtils::IsSameWeek(D(2024, 5, 6), D(2024, 5, 13)));
    // The two moments are only 50 hours apart; the result counts calendar days, from the 6th to
    // the 9th.
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(D(2024, 5, 6, 23), D(2024, 5, 9, 1)), 3);
}

TEST_F(TimeUtilsTest, TodayInRangeOnTheLocalClock) {
    SetNowUtc(Utc(2024, 5, 6, 4, 0, 0));  // 12:00 local on 2024-05-06
    EXPECT_TRUE(TimeUtils::TodayInRange("2024-05-06", "2024-05-07"));
    EXPECT_FALSE(TimeUtils::TodayInRange("2024-05-01", "2024-05-06"));  // the end day counts only at 00:00
    EXPECT_FALSE(TimeUtils::TodayInRange("", ""));
    // One empty bound leaves that side open, whereas two empty bounds match no day at all.
    EXPECT_TRUE(TimeUtils::TodayInRange("", "2030-01-01"));
    EXPECT_TRUE(TimeUtils::TodayInRange(DateTime::Create(2024, 5, 5), DateTime::Create(2024, 5, 7)));
    // The same days as in the first check, but given as DateTime values: in this overload the
    // start day itself is outside the range.
    EXPECT_FALSE(TimeUtils::TodayInRange(DateTime::Create(2024, 5, 6), DateTime::Create(2024, 5, 7)));
}
