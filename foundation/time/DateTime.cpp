/*
 * Converts between a millisecond count from 1970 and calendar fields, using integer arithmetic on
 * whole days. Create goes through DaysFromCivil, and Fields is the way back, used by the getters
 * and ToString. Only ToLocalTime and ToUniversalTime consult the C library's time zone: they take
 * the fields on one clock and store them as a count on the other.
 */
#include "foundation/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "foundation/time/SystemClock.h"

namespace foundation {
namespace {
// Rounds down where C++ division rounds toward zero: -1 ms over 86400000 gives day -1 instead of
// day 0, so instants before 1970 fall on the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DateTime::DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives (0 + 2) / 5 + 0 = 0, and 1 January gives
    // (1530 + 2) / 5 + 0 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. 1970-01-01 has era 4 and doe 135080, and 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

DateTime::Civil DateTime::Fields() const {
    int64_t days = FloorDiv(ms_, 86400000);
    int64_t msOfDay = ms_ - days * 86400000;
    int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps the era's final day, doe
    // 146096, in year 399; without it the result would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    int secOfDay = static_cast<int>(msOfDay / 1000);
    return Civil{y, m, d, secOfDay / 3600, (secOfDay / 60) % 60, secOfDay % 60};
}

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // Day and time parts are simply added, so 32 January becomes 1 February; the month is not
    // carried over this way and must be 1..12.
    int64_t s = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime(s * 1000, kind);
}

DateTime DateTime::UtcNow() {
    return DateTime(static_cast<int64_t>(std::floor(SystemClock::UtcNowSeconds() * 1000.0)),
                    DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

std::optional<DateTime> DateTime::ParseDate(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    auto num = [&](size_t from, size_t n, int& out) {
        out = 0;
        for (size_t i = from; i < from + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, m, d;
    if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return std::nullopt;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return Create(y, m, d);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // time_t is used in whole seconds, so the milliseconds are set aside and added back at the
    // end; rounding down keeps them in 0..999 before 1970 too.
    int64_t secs = FloorDiv(ms_, 1000);
    int64_t rem = ms_ - secs * 1000;
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime local = Create(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                            DateTimeKind::Local);
    local.ms_ += rem;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    Civil c = Fields();
    int64_t rem = ms_ - FloorDiv(ms_, 1000) * 1000;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative value leaves it to mktime to work out whether daylight saving applies at that
    // local time.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    return DateTime(static_cast<int64_t>(t) * 1000 + rem, DateTimeKind::Utc);
}

DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ms_, 86400000) * 86400000, kind_);
}

DateTime DateTime::AddSeconds(double s) const {
    return DateTime(ms_ + static_cast<int64_t>(std::llround(s * 1000.0)), kind_);
}

int DateTime::Year() const {
    return Fields().year;
}
int DateTime::Month() const {
    return Fields().month;
}

int DateTime::DayOfYear() const {
    Civil c = Fields();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(ms_, 86400000);
    // The remainder is negative before 1970, hence the + 7: day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

std::string DateTime::ToString() const {
    Civil c = Fields();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace foundation
