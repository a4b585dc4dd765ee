/*
 * Converts between dates, text and UTC seconds since 1970, and compares dates by calendar day,
 * week and month. Conversions to seconds measure the distance from Epoch and round down. Malformed
 * text is logged by one shared parser, after which callers fall back to 0 or Epoch.
 */
#include "foundation/time/TimeUtils.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "foundation/time/SystemClock.h"
#include "foundation/time/UtcSecondCache.h"

namespace foundation {
namespace {
std::optional<DateTime> ParseOrReport(std::string_view text, const char* op) {
    auto d = DateTime::ParseDate(text);
    if (!d) engine::Log::Error("TimeUtils.", op, ": \"", std::string(text), "\" is not a date yyyy-MM-dd");
    return d;
}
// Times of day are dropped before subtracting, so 23:59 to 00:01 on the next day counts as 1.
int WholeDays(const DateTime& later, const DateTime& earlier) {
    return static_cast<int>((later.Date() - earlier.Date()) / 86400.0);
}
}  // namespace

double TimeUtils::SecondsSinceEpoch() {
    return std::floor(SystemClock::UtcNowSeconds());
}

uint32_t TimeUtils::UtcSecond() {
    static UtcSecondCache cache(0.1f);
    return cache.Get();
}

double TimeUtils::ToEpochSeconds(const DateTime& timestamp) {
    DateTime utc = timestamp.Kind() == DateTimeKind::Local ? timestamp.ToUniversalTime() : timestamp;
    return std::floor(utc - Epoch);
}

uint32_t TimeUtils::ToUtcSecond(const DateTime& timestamp) {
    double s = ToEpochSeconds(timestamp);
    // The limits come before the cast, since converting a double outside the uint32_t range is
    // undefined behaviour.
    if (s <= 0) return 0;
    if (s >= 4294967295.0) return 4294967295u;
    return static_cast<uint32_t>(s);
}

uint32_t TimeUtils::ToUtcSecond(std::string_view timeDec) {
    if (timeDec.empty()) return 0;
    auto d = ParseOrReport(timeDec, "ToUtcSecond");
    return d ? ToUtcSecond(*d) : 0;
}

DateTime TimeUtils::FromStrTimeDec(std::string_view timeDec) {
    if (timeDec.empty()) return Epoch;
    auto d = ParseOrReport(timeDec, "FromStrTimeDec");
    return d ? *d : Epoch;
}

DateTime TimeUtils::FromEpochSeconds(double totalSeconds) {
    return Epoch.AddSeconds(totalSeconds).ToLocalTime();
}

DateTime TimeUtils::GetDatetimeFromUtcsecond(double utcSeconds) {
    return FromEpochSeconds(utcSeconds);
}

std::string TimeUtils::ToIsoUtc(uint32_t utcSecond) {
    // The seconds are widened first, because a uint32_t product with 1000 would wrap from 4294968
    // s on.
    std::string text =
        DateTime::FromWallMilliseconds(int64_t{utcSecond} * 1000, DateTimeKind::Utc).ToString();
    // The date yyyy-MM-dd fills indices 0 to 9, so index 10 is the gap before the time.
    text[10] = 'T';
    return text + "Z";
}

uint32_t TimeUtils::GetDayBegin(uint32_t timestamp) {
    DateTime local = timestamp == 0 ? DateTime::Now() : FromEpochSeconds(timestamp);
    // Both sides are local, so the offset cancels: at UTC+8 Epoch is 08:00, and midnight of 2
    // January 1970 lies 57600 s later, which is 16:00 UTC on the 1st.
    double s = std::floor(local.Date() - Epoch.ToLocalTime());
    return s <= 0 ? 0u : static_cast<uint32_t>(s);
}

bool TimeUtils::IsSameDay(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Year() == dt2.Year() && dt1.DayOfYear() == dt2.DayOfYear();
}

bool TimeUtils::IsSameMonth(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Year() == dt2.Year() && dt1.Month() == dt2.Month();
}

bool TimeUtils::IsSameWeek(const DateTime& dt1, const DateTime& dt2) {
    const DateTime& later = dt1 > dt2 ? dt1 : dt2;
    const DateTime& earlier = dt1 > dt2 ? dt2 : dt1;
    int days = WholeDays(later, earlier);
    if (days >= 7) return false;
    // Sunday counts as 7, so weekday is the number of week days begun so far. For a Wednesday (3),
    // Monday is 2 days back and passes, while the Sunday before is 3 back and fails.
    int weekday = later.DayOfWeek() == 0 ? 7 : later.DayOfWeek();
    return days < weekday;
}

int TimeUtils::GetTimeSpanDays(const DateTime& dt1, const DateTime& dt2) {
    return std::abs(WholeDays(dt1, dt2));
}

bool TimeUtils::TodayInRange(const DateTime& begin, const DateTime& end) {
    DateTime today = DateTime::Today();
    return begin.Date() < today && today < end.Date();
}

bool TimeUtils::TodayInRange(std::string_view strBegin, std::string_view strEnd) {
    if (strBegin.empty() && strEnd.empty()) return false;
    DateTime begin = FromStrTimeDec(strBegin);
    DateTime end = FromStrTimeDec(strEnd);
    DateTime now = DateTime::Now();
    return begin <= now && now <= end;
}

}  // namespace foundation
