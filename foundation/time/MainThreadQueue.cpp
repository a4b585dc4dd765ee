/*
 * Keeps two lists: main_, which the main thread posts to and drains without the lock, and
 * fromOtherThread_, which other threads fill under it. Both drains first merge the second list
 * into the first, then run actions through RunOne until one fails. Until SetMainThread is called,
 * every post counts as coming from another thread.
 */
#include "foundation/time/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/time/SystemClock.h"

namespace foundation {

MainThreadQueue::MainThreadQueue(std::string name) : name_(std::move(name)) {
    engine::ProcessState::inst().OnReset([this] { Clear(); }, {});
}

void MainThreadQueue::Clear() {
    // Declared outside the locked block, so the actions are destroyed after the lock is released;
    // a captured object that posts from its destructor would otherwise deadlock.
    std::deque<Action> dropped;
    {
        const std::lock_guard<std::mutex> lock(lock_);
        dropped.swap(main_);
        for (Action& a : fromOtherThread_) dropped.push_back(std::move(a));
        fromOtherThread_.clear();
        hasFromOtherThread_.store(false);
    }
}

void MainThreadQueue::Post(Action callee) {
    if (IsMainThread()) {
        main_.push_back(std::move(callee));
        return;
    }
    std::lock_guard<std::mutex> g(lock_);
    fromOtherThread_.push_back(std::move(callee));
    hasFromOtherThread_.store(true, std::memory_order_release);
}

void MainThreadQueue::TakeFromOtherThreads() {
    // Spares the lock when no other thread has posted; a post just missed here is taken by the
    // next drain.
    if (!hasFromOtherThread_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> g(lock_);
    for (Action& a : fromOtherThread_) main_.push_back(std::move(a));
    fromOtherThread_.clear();
    hasFromOtherThread_.store(false, std::memory_order_relaxed);
}

bool MainThreadQueue::RunOne() {
    // Taken off the queue before it runs, so the action may post more itself and is not retried if
    // it throws.
    Action a = std::move(main_.front());
    main_.pop_front();
    try {
        a();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(name_, ": an action failed: ", e.what());
    } catch (...) {
        engine::Log::Error(name_, ": an action failed");
    }
    return false;
}

void MainThreadQueue::Drain(double budgetSeconds) {
    double start = SystemClock::MonotonicSeconds();
    TakeFromOtherThreads();
    while (!main_.empty() && SystemClock::MonotonicSeconds() - start < budgetSeconds)
        if (!RunOne()) return;
}

void MainThreadQueue::DrainWaiting() {
    TakeFromOtherThreads();
    // The count is fixed at the start, so actions that post others cannot prolong the loop; the
    // empty check covers an action that calls Clear.
    for (size_t n = main_.size(); n > 0 && !main_.empty(); --n)
        if (!RunOne()) return;
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> g(lock_);
    return main_.size() + fromOtherThread_.size();
}

}  // namespace foundation
