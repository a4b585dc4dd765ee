/*
 * Answers from one stored UTC second while it is fresh, and otherwise reads the wall clock and
 * stores the result, all under one mutex.
 */
#include "foundation/time/UtcSecondCache.h"

#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "foundation/time/SystemClock.h"

namespace foundation {

UtcSecondCache::UtcSecondCache(float window) : window_(window) {
    // The callback keeps a bare this, so the cache must outlive every process reset.
    engine::ProcessState::inst().OnReset({}, [this] {
        const std::lock_guard<std::mutex> lock(mutex_);
        _CacheUtcSecond = 0;
        _lastCheckSec = 0;
    });
}

uint32_t UtcSecondCache::Get() {
    const std::lock_guard<std::mutex> lock(mutex_);
    float now = engine::Time::realtimeSinceStartup();
    float since = now - _lastCheckSec;
    // A negative age means the start-up clock went back, so the reading is renewed.
    if (_CacheUtcSecond != 0 && since >= 0 && since <= window_) return _CacheUtcSecond;
    double s = std::floor(SystemClock::UtcNowSeconds());
    _CacheUtcSecond = s <= 0 ? 0u : static_cast<uint32_t>(s);
    _lastCheckSec = now;
    return _CacheUtcSecond;
}

}  // namespace foundation
