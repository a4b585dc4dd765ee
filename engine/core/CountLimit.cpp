/*
 * Forces a requested count into the range from 0 to a cap and logs when it had to change it.
 */
#include "engine/core/CountLimit.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Whole counts as written in the data (2147483647, not 2.14748e+09).
std::string Shown(double v) {
    // Below 1e15 the cast to long long is exact and cannot overflow.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
    return Log::Concat(v);
}
}  // namespace

int CountLimit::Bound(double wanted, int cap, std::string_view what) {
    // NaN needs its own test, as every ordering comparison with it is false.
    if (std::isnan(wanted) || wanted < 0) {
        Log::ErrorOnceAt(what, what, ": a count of ", Shown(wanted), " is not a count; 0 is used");
        return 0;
    }
    if (wanted > cap) {
        Log::ErrorOnceAt(what, what, ": a count of ", Shown(wanted), " is above the bound of ", cap, "; ",
                         cap, " is used");
        return cap;
    }
    return static_cast<int>(wanted);
}

}  // namespace engine
