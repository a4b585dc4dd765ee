/*
 * Handles a broken invariant: it prints and aborts where aborts() is true, and otherwise logs the
 * first failure at each file and line and returns false for the caller to act on. The main
 * thread's id is captured during static initialisation and compared on demand.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Static initialisation runs on the thread that starts the process.
const std::thread::id kMainThread = std::this_thread::get_id();
}  // namespace

bool Check::OnMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

bool Check::Failed(const char* file, int line, const char* condition, std::string_view what) {
    if constexpr (aborts()) {
        std::fprintf(stderr, "%s:%d: check failed: %s (%.*s)\n", file, line, condition,
                     static_cast<int>(what.size()), what.data());
        std::fflush(stderr);
        std::abort();
    }
    static std::mutex mutex;
    static std::set<std::pair<std::string, int>> reported;
    {
        std::lock_guard lock(mutex);
        // emplace reports whether the pair is new, so a check failing every frame logs once; the
        // mutex covers failures on several threads.
        if (!reported.emplace(file, line).second) return false;
    }
    Log::Error(file, ":", line, ": check failed: ", condition, " (", what, ")");
    return false;
}

}  // namespace engine
