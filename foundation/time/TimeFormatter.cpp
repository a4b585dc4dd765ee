/*
 * Fills the unit placeholders of a format text with the parts of a duration in seconds.
 * FormatSecond replaces them wherever they stand, while FormatSecondTrimBegin cuts the text at
 * each opening brace and joins the pieces again from the first unit that is not zero. Both leave
 * the digits to ReplaceUnit.
 */
#include "foundation/time/TimeFormatter.h"

#include <vector>

namespace foundation {
namespace {
void ReplaceAll(std::string& s, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so replacements are not scanned again.
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}
std::string TwoDigits(uint32_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}
}  // namespace

void TimeFormatter::ReplaceUnit(std::string& text, char unit, uint32_t value) {
    ReplaceAll(text, std::string{'{', unit, '}'}, std::to_string(value));
    ReplaceAll(text, std::string{'{', unit, unit, '}'}, TwoDigits(value));
}

std::string TimeFormatter::FormatSecond(uint32_t second, std::string_view formatter) {
    std::string out(formatter);
    // Each unit is taken from what the next larger one leaves: 90061 gives 1 day, then 3661 / 3600
    // = 1 hour, 61 / 60 = 1 minute and 1 second.
    ReplaceUnit(out, 'd', second / DAY_SECOND);
    ReplaceUnit(out, 'h', (second % DAY_SECOND) / HOUR_SECOND);
    ReplaceUnit(out, 'm', (second % HOUR_SECOND) / MINUTE_SECOND);
    ReplaceUnit(out, 's', second % MINUTE_SECOND);
    return out;
}

std::string TimeFormatter::FormatSecondTrimBegin(uint32_t second, std::string_view formatter) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t brace = formatter.find('{', start);
        // "{hh}:{mm}:{ss}" splits into "", "hh}:", "mm}:" and "ss}", so a separator belongs to the
        // unit before it and disappears with it.
        parts.push_back(formatter.substr(
            start, brace == std::string_view::npos ? std::string_view::npos : brace - start));
        if (brace == std::string_view::npos) break;
        start = brace + 1;
    }
    std::string out;
    bool emitting = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string_view p = parts[i];
        if (p.empty()) continue;
        bool last = i + 1 == parts.size();
        char unit = p[0];
        // The last piece is exempt, so 0 seconds still gives "00". Once a unit has been written,
        // later zeros stay: 3600 gives "01:00:00".
        if (!emitting && !last) {
            bool zero = (unit == 'd' && second < 86400u) || (unit == 'h' && second % 86400u < 3600u) ||
                        (unit == 'm' && second % 3600u < 60u) || (unit == 's' && second % 60u == 0u);
            if (zero) continue;
        }
        uint32_t value;
        switch (unit) {
            case 'd':
                value = second / DAY_SECOND;
                break;
            case 'h':
                value = (second % DAY_SECOND) / HOUR_SECOND;
                break;
            case 'm':
                value = (second % HOUR_SECOND) / MINUTE_SECOND;
                break;
            case 's':
                value = second % MINUTE_SECOND;
                break;
            default:
                continue;
        }
        // Puts back the brace that the split removed, so that ReplaceUnit recognises the
        // placeholder.
        std::string piece = "{" + std::string(p);
        ReplaceUnit(piece, unit, value);
        out += piece;
        emitting = true;
    }
    return out;
}

}  // namespace foundation
