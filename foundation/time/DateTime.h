#pragma once
// A calendar date and time of day on a stated clock (UTC, the device's local time, or unspecified), to the
// millisecond. Differences and comparisons use the clock readings as they stand, whatever their kind,
// so that a difference of two local dates is a whole number of days across daylight-saving changes.
// Local time follows the process time zone (TZ).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00, unspecified
    static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           DateTimeKind kind = DateTimeKind::Unspecified);
    // Milliseconds since 1970-01-01 00:00 read on the date's own clock.
    static DateTime FromWallMilliseconds(int64_t ms, DateTimeKind kind) { return DateTime(ms, kind); }
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // "yyyy-MM-dd" (unspecified kind); none for any other text or an impossible date.
    static std::optional<DateTime> ParseDate(std::string_view text);

    // Unspecified dates count as UTC here and as local time in ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime Date() const;  // midnight of the same day, same kind
    DateTime AddSeconds(double s) const;

    int Year() const;
    int Month() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    DateTimeKind Kind() const { return kind_; }
    int64_t wallMilliseconds() const { return ms_; }
    std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"

    // Seconds from o to this, on the clock readings.
    double operator-(const DateTime& o) const { return static_cast<double>(ms_ - o.ms_) / 1000.0; }
    auto operator<=>(const DateTime& o) const { return ms_ <=> o.ms_; }
    bool operator==(const DateTime& o) const { return ms_ == o.ms_; }

    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

private:
    DateTime(int64_t ms, DateTimeKind kind) : ms_(ms), kind_(kind) {}
    struct Civil {
        int year, month, day, hour, minute, second;
    };
    Civil Fields() const;
    static int64_t DaysFromCivil(int y, int m, int d);

    int64_t ms_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace foundation
