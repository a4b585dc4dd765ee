/*
 * Shortens big integers for display and turns the ratio of two into a float. Formatting works on
 * the decimal text: the digit count picks the suffix and the place of the point, and digits after
 * the third are cut off, not rounded.
 */
#include "foundation/ext/ZefBigIntExtend.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace foundation {

std::string ZefBigIntExtend::FormatToKMB(const BigInteger& number) {
    if (number.IsNegative()) return "-" + FormatToKMB(BigInteger(0) - number);
    std::string s = number.ToString();
    int len = static_cast<int>(s.size());
    if (len < 4) return s;
    static const char* const kSuffix[] = {"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};
    // 4 to 6 digits give K, 7 to 9 give M; from 37 digits on the table has no suffix and the plain
    // digits are returned.
    int unit = (len - 4) / 3;
    if (unit >= static_cast<int>(std::size(kSuffix))) return s;
    return _FormatToKMBIn3Digits(s, 6 + unit * 3, kSuffix[unit]);
}

std::string ZefBigIntExtend::_FormatToKMBIn3Digits(const std::string& numberStr, int length,
                                                   const char* symbol) {
    std::string head = numberStr.substr(0, 3);
    int len = static_cast<int>(numberStr.size());
    if (len != length) {
        // "1234567" has 7 digits of a possible 9, so the point goes in at 1: "1.23M". "10000"
        // becomes "10.0" and then "10K", as the zero loop stops at the point.
        head.insert(static_cast<size_t>(len - length + 3), ".");
        while (!head.empty() && head.back() == '0') head.pop_back();
        while (!head.empty() && head.back() == '.') head.pop_back();
    }
    return head + symbol;
}

BigInteger ZefBigIntExtend::Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max) {
    // The lower bound is applied last, so it wins if min is above max.
    return std::max(min, std::min(value, max));
}

float ZefBigIntExtend::DivideClamp01(const BigInteger& number, const BigInteger& denominator, int precision) {
    if (denominator == BigInteger(0)) {
        engine::Log::Error("ZefBigIntExtend.DivideClamp01: zero denominator");
        return 0.0f;
    }
    BigInteger p(precision);
    // Scaled before dividing, or the integer division would lose the fraction: 1 / 3 at precision
    // 1000 gives 333, then 0.333.
    BigInteger q = number * p / denominator;
    if (q > p) return 1.0f;
    if (q < BigInteger(0) - p) return -1.0f;
    return static_cast<float>(std::stoll(q.ToString())) / static_cast<float>(precision);
}

}  // namespace foundation
