#pragma once
// The two clocks the library reads: the wall clock (UTC seconds since 1970) and a monotonic clock for
// time budgets. Both can be replaced, so that date rules and budgets can be checked at chosen instants.
#include <functional>

namespace foundation {

class SystemClock {
public:
    using Source = std::function<double()>;

    // Seconds since 1970-01-01 00:00 UTC, with fractions.
    static double UtcNowSeconds();
    // Seconds on a steady clock; only differences mean anything.
    static double MonotonicSeconds();

    // An empty source restores the system's clock.
    static void SetUtcSource(Source s);
    static void SetMonotonicSource(Source s);
};

}  // namespace foundation
