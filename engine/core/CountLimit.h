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
    // The same, naming `what` only when a count is out of range: for counts checked every frame, whose
    // names would otherwise be built (and allocated) each time.
    template <class Describe>
    static int BoundLazily(double wanted, int cap, Describe&& what) {
        if (wanted >= 0.0 && wanted <= static_cast<double>(cap)) return static_cast<int>(wanted);
        return Bound(wanted, cap, what());
    }
};

}  // namespace engine
