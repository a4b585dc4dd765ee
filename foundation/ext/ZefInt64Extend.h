#pragma once
// The short number format for 64-bit integers: two decimals for every unit (1.23K ... 9.22AB).
#include <cstdint>
#include <string>

namespace foundation {

class ZefInt64Extend {
public:
    // Below 1000 (negative numbers included) the number is written plainly; decimals are truncated.
    static std::string FormatToKMB(int64_t number);
};

}  // namespace foundation
