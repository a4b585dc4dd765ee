#pragma once
// Durations as text with placeholders {d} {dd} {h} {hh} {m} {mm} {s} {ss}: single letters without
// leading zeros, doubled ones with at least two digits. Days are not folded into hours.
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

class TimeFormatter {
public:
    static constexpr int DAY_HOUR = 24;
    static constexpr int DAY_MINUTE = 1440;
    static constexpr int DAY_SECOND = 86400;
    static constexpr int HOUR_MINUTE = 60;
    static constexpr int HOUR_SECOND = 3600;
    static constexpr int MINUTE_SECOND = 60;

    // FormatSecond(90061, "{hh}:{mm}:{ss}") gives "01:01:01".
    static std::string FormatSecond(uint32_t second, std::string_view formatter);
    // Leaves out the leading units that are zero: 75 with "{hh}:{mm}:{ss}" gives "01:15".
    static std::string FormatSecondTrimBegin(uint32_t second, std::string_view formatter);

private:
    static void ReplaceUnit(std::string& text, char unit, uint32_t value);
};

}  // namespace foundation
