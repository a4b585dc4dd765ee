/*
 * Picks the unit by size and divides by a hundredth of it, so that the quotient carries two
 * decimals for FixedPointText: 1234567 / 10000 is 123, written "1.23M".
 */
#include "foundation/ext/ZefInt64Extend.h"

#include "foundation/ext/FixedPointText.h"

namespace foundation {

std::string ZefInt64Extend::FormatToKMB(int64_t n) {
    if (n < 1000) return std::to_string(n);
    if (n < 1000000LL) return FixedPointText(n / 10, 2, "K");
    if (n < 1000000000LL) return FixedPointText(n / 10000, 2, "M");
    if (n < 1000000000000LL) return FixedPointText(n / 10000000LL, 2, "B");
    if (n < 1000000000000000LL) return FixedPointText(n / 10000000000LL, 2, "T");
    if (n < 1000000000000000000LL) return FixedPointText(n / 10000000000000LL, 2, "AA");
    return FixedPointText(n / 10000000000000000LL, 2, "AB");
}

}  // namespace foundation
