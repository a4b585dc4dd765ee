#include "foundation/time/SystemClock.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace foundation {
namespace {
struct Sources {
    std::mutex lock;  // budgets are read on the main thread, the wall clock from any thread
    SystemClock::Source utc, monotonic;
    // Read without the lock on every call, so that the system's clocks cost no locking.
    std::atomic<bool> hasUtc{false}, hasMonotonic{false};
};
Sources& S() {
    static Sources s;
    return s;
}
}  // namespace

double SystemClock::UtcNowSeconds() {
    if (S().hasUtc.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> g(S().lock);
        if (S().utc) return S().utc();
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::MonotonicSeconds() {
    if (S().hasMonotonic.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> g(S().lock);
        if (S().monotonic) return S().monotonic();
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SetUtcSource(Source s) {
    std::lock_guard<std::mutex> g(S().lock);
    S().utc = std::move(s);
    S().hasUtc.store(static_cast<bool>(S().utc), std::memory_order_release);
}

void SystemClock::SetMonotonicSource(Source s) {
    std::lock_guard<std::mutex> g(S().lock);
    S().monotonic = std::move(s);
    S().hasMonotonic.store(static_cast<bool>(S().monotonic), std::memory_order_release);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] {
    SystemClock::SetUtcSource({});
    SystemClock::SetMonotonicSource({});
});
}  // namespace

}  // namespace foundation
