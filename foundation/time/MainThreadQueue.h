#pragma once
// A queue of actions that any thread may post to and the main thread drains within a time budget.
// Posts from the main thread go straight to the main list; posts from other threads wait under a lock
// until the next drain moves them, in their order, behind the main list. Actions run outside the lock.
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/core/DelegateDef.h"

namespace foundation {

class MainThreadQueue {
public:
    // Lives as long as the process; a process reset drops the waiting actions unrun.
    explicit MainThreadQueue(std::string name);

    void SetMainThread(std::thread::id id) { mainThread_.store(id); }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_.load(); }

    void Post(Action callee);
    // Runs waiting actions while less than `budgetSeconds` of real time has passed since the drain began
    // (read before each action). An action that fails is logged and ends this drain; the rest wait.
    void Drain(double budgetSeconds);
    // Runs the actions waiting when it starts, however long they take; those they post wait for the
    // next drain. An action that fails is logged and ends this drain.
    void DrainWaiting();
    size_t pendingCount() const;
    void Clear();

private:
    void TakeFromOtherThreads();
    // False when the action failed (logged).
    bool RunOne();

    std::string name_;
    std::atomic<std::thread::id> mainThread_{};
    std::deque<Action> main_;
    mutable std::mutex lock_;
    std::vector<Action> fromOtherThread_;
    std::atomic<bool> hasFromOtherThread_{false};
};

}  // namespace foundation
