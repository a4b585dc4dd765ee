/*
 * Implements the cached current second and the conversion to milliseconds.
 */
#include "app/data/InternalTimeUtil.h"

#include "foundation/time/UtcSecondCache.h"

namespace app {

uint32_t InternalTimeUtil::UtcSecond() {
    static foundation::UtcSecondCache cache(1.0f);
    return cache.Get();
}

double InternalTimeUtil::ToUtcMilliSecond(const DateTime& t) {
    // Only a Local time is converted; other kinds count as UTC already.
    DateTime utc = t.Kind() == foundation::DateTimeKind::Local ? t.ToUniversalTime() : t;
    return static_cast<double>(utc.wallMilliseconds());
}

}  // namespace app
