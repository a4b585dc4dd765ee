/*
 * Gives the SDK layer one static entry point for time. Apart from UtcSecond and ToUtcMilliSecond,
 * the calls pass straight through to TimeUtils, so their parsing and range rules are the ones kept
 * there.
 */
#pragma once
// The SDK layer's clock: TimeUtils' operations, with the current UTC second cached for 1 s of real time.
#include <cstdint>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "foundation/time/TimeUtils.h"

namespace app {

class InternalTimeUtil {
public:
    using DateTime = foundation::DateTime;

    // May repeat its last value although the system clock has moved on; SecondsSinceEpoch does not
    // use this cache.
    static uint32_t UtcSecond();
    static double SecondsSinceEpoch() { return foundation::TimeUtils::SecondsSinceEpoch(); }
    static double ToEpochSeconds(const DateTime& t) { return foundation::TimeUtils::ToEpochSeconds(t); }
    static DateTime FromEpochSeconds(double s) { return foundation::TimeUtils::FromEpochSeconds(s); }
    // Unsigned 32 bits hold seconds up to 4294967295, early in 2106. A millisecond count would
    // outgrow them within 50 days, which is why ToUtcMilliSecond returns a double.
    static uint32_t ToUtcSecond(const DateTime& t) { return foundation::TimeUtils::ToUtcSecond(t); }
    // Whole milliseconds since 1970-01-01 00:00 UTC.
    static double ToUtcMilliSecond(const DateTime& t);
    static uint32_t ToUtcSecond(std::string_view timeDec) {
        return foundation::TimeUtils::ToUtcSecond(timeDec);
    }
    static DateTime FromStrTimeDec(std::string_view timeDec) {
        return foundation::TimeUtils::FromStrTimeDec(timeDec);
    }
    static bool TodayInRange(const DateTime& b, const DateTime& e) {
        return foundation::TimeUtils::TodayInRange(b, e);
    }
    static bool TodayInRange(std::string_view b, std::string_view e) {
        return foundation::TimeUtils::TodayInRange(b, e);
    }
};

}  // namespace app
