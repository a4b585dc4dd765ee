#pragma once
// The state a process keeps across runs, and the way back to the state of a fresh process.
//
// A run ends through EndRun (RunServices does): the scene, then the services last-started first
// (engine::ServiceStack), then the preferences store. The test executables run many cases in one
// process and call Reset between them: it ends the run the same way, drops the preferences' unsaved
// changes instead of writing them, and returns the plain-data state (clocks, input, the random source,
// caches, file roots) to what a fresh process has, including what the layers above registered.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class ProcessState {
public:
    ProcessState() = default;
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    // Never dies, like the singletons that register with it.
    static ProcessState& inst();

    // Where a holder of process-wide state is made, it registers, once, how it ends (a singleton is
    // taken apart, to be made again on its next read) and how it begins again (plain data back to its
    // first values); either may be empty. Reset ends the holders last-registered first, resets the
    // engine's own state, then begins them again first-registered first.
    void OnReset(std::function<void()> end, std::function<void()> begin);

    // The scene torn down, the services stopped, the preferences flushed and closed; false when the
    // store could not take this run's changes. Logs one line per step.
    static bool EndRun();
    // Everything back to the state of a fresh process, keeping what registered (their resets run again
    // on the next Reset).
    void Reset();

private:
    struct Holder {
        std::function<void()> end, begin;
    };
    std::mutex mutex_;
    std::vector<Holder> holders_;
};

// Registers, as the program starts, the reset of state a class keeps in static members:
//   const engine::ResetWithProcess timersReset(&TimeManager::Reset);
class ResetWithProcess {
public:
    explicit ResetWithProcess(std::function<void()> begin) {
        ProcessState::inst().OnReset({}, std::move(begin));
    }
};

}  // namespace engine
