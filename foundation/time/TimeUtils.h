#pragma once
// UTC seconds since 1970, date conversions and calendar comparisons on the device's local clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

namespace foundation {

class TimeUtils {
public:
    static inline const DateTime Epoch = DateTime::Create(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

    static double SecondsSinceEpoch();
    // Cached for 0.1 s of real time.
    static uint32_t UtcSecond();
    static uint32_t FetchCurUtcInSecond() { return UtcSecond(); }

    // Local dates are converted to UTC first; unspecified ones are taken as UTC.
    static double ToEpochSeconds(const DateTime& timestamp);
    // The same, limited to 0..2^32-1.
    static uint32_t ToUtcSecond(const DateTime& timestamp);
    // Of a "yyyy-MM-dd" text (midnight UTC); 0 for an empty text, 0 with an error for a malformed one.
    static uint32_t ToUtcSecond(std::string_view timeDec);
    // The date of a "yyyy-MM-dd" text; Epoch for an empty text, Epoch with an error for a malformed one.
    static DateTime FromStrTimeDec(std::string_view timeDec);
    static DateTime FromEpochSeconds(double totalSeconds);
    // "yyyy-MM-ddTHH:mm:ssZ".
    static std::string ToIsoUtc(uint32_t utcSecond);
    static DateTime GetDatetimeFromUtcsecond(double utcSeconds);
    // The UTC second of the local midnight starting the day of `timestamp` (now when 0), measured against
    // the local time of Epoch.
    static uint32_t GetDayBegin(uint32_t timestamp);

    static bool IsSameDay(const DateTime& dt1, const DateTime& dt2);
    static bool IsSameMonth(const DateTime& dt1, const DateTime& dt2);
    // Weeks run Monday to Sunday.
    static bool IsSameWeek(const DateTime& dt1, const DateTime& dt2);
    static int GetTimeSpanDays(const DateTime& dt1, const DateTime& dt2);
    static int GetMonthNumberDay(int year, int month) { return DateTime::DaysInMonth(year, month); }
    // begin < today < end, on dates.
    static bool TodayInRange(const DateTime& begin, const DateTime& end);
    // begin 00:00 <= now <= end 00:00 on the local clock; false when both texts are empty.
    static bool TodayInRange(std::string_view strBegin, std::string_view strEnd);
};

}  // namespace foundation
