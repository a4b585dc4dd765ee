/*
 * Divides down to the digits to be shown, then lets FixedPointText place the point: 12345 / 100 is
 * 123, written "12.3K".
 */
#include "foundation/ext/ZefIntExtend.h"

#include "foundation/ext/FixedPointText.h"

namespace foundation {

std::string ZefIntExtend::FormatToKMB(int number) {
    if (number < 1000) return std::to_string(number);
    if (number < 1000000) return FixedPointText(number / 100, 1, "K");
    if (number < 1000000000) return FixedPointText(number / 10000, 2, "M");
    return FixedPointText(number / 10000000, 2, "B");
}

}  // namespace foundation
