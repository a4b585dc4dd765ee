#pragma once
// Counts that data or geometry set (pieces, particles, rope segments, enemies) drive allocations, so
// each has a cap; a count beyond it is an error line naming where it came from, and the cap is used.
#include <string_view>

namespace engine {

class CountLimit {
public:
    // `wanted` within [0, cap]: a negative or non-finite count is 0, one above the cap is the cap
    // (both logged, naming `what`; repeats fold by `what`, whatever the count).
    static int Bound(double wanted, int cap, std::string_view what);
};

}  // namespace engine
