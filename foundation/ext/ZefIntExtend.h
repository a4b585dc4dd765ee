#pragma once
// The short number format for 32-bit integers: one decimal for thousands (1.2K), two above (1.23M).
#include <string>

namespace foundation {

class ZefIntExtend {
public:
    // Below 1000 (negative numbers included) the number is written plainly; decimals are truncated.
    static std::string FormatToKMB(int number);
};

}  // namespace foundation
