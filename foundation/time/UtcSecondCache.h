#pragma once
// The current UTC second, read again from the wall clock only when more than `window` seconds of real
// time (time since start-up, unscaled) have passed since the last reading. The main thread and the SDK
// worker share the caches, so a reading is taken under a lock.
#include <cstdint>
#include <mutex>

namespace foundation {

class UtcSecondCache {
public:
    // Lives as long as the process; a process reset forgets the reading.
    explicit UtcSecondCache(float window);
    uint32_t Get();

private:
    float window_;
    std::mutex mutex_;
    uint32_t _CacheUtcSecond = 0;  // 0 = none yet
    float _lastCheckSec = 0;
};

}  // namespace foundation
