#pragma once
// Operations on big integers: the short format with unit suffixes, clamping and a bounded ratio.
#include <string>

#include "foundation/ext/BigInteger.h"

namespace foundation {

class ZefBigIntExtend {
public:
    // Up to three leading digits and a unit ("1.23K", "100K", "1AA"); digits beyond the third are dropped.
    // Numbers below 1000 are written plainly, negative ones as "-" and their magnitude's form, numbers of
    // 37 or more digits plainly.
    static std::string FormatToKMB(const BigInteger& number);
    static BigInteger Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max);
    // number / denominator in steps of 1/precision, limited to -1..1; 0 with an error for a zero denominator.
    static float DivideClamp01(const BigInteger& number, const BigInteger& denominator, int precision);

private:
    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    static std::string _FormatToKMBIn3Digits(const std::string& numberStr, int length, const char* symbol);
};

}  // namespace foundation
