#include "engine/core/CountLimit.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

int CountLimit::Bound(double wanted, int cap, std::string_view what) {
    if (std::isnan(wanted) || wanted < 0) {
        Log::ErrorOnce(what, ": a count of ", wanted, " is not a count; 0 is used");
        return 0;
    }
    if (wanted > cap) {
        Log::ErrorOnce(what, ": a count of ", wanted, " is above the bound of ", cap, "; ", cap, " is used");
        return cap;
    }
    return static_cast<int>(wanted);
}

}  // namespace engine
