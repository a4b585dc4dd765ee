/*
 * Runs posted tasks on one thread, keeping them in an unsorted list that Loop searches for the
 * earliest due entry each round. The single mutex guards the list, the flags and the thread id,
 * and is released while a task or hook runs, so these may post more work. _wake tells the lane
 * that the list or _stopping changed; _idle tells WaitUntilIdle that a task ended or the lane
 * stopped.
 */
#include "sdk/backend/TaskLane.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace ThirdInnerSdk {

void TaskLane::Start() {
    std::lock_guard<std::mutex> g(_lock);
    if (_running) return;
    _running = true;
    _stopping = false;
    _thread = std::thread([this] { Loop(); });
    // Loop takes _lock first, so no task runs before this id is stored and IsLaneThread can
    // already answer true inside the first one.
    _threadId = _thread.get_id();
}

// Must be called from another thread, because join waits for the lane to end. The lock is dropped
// before the join, since Loop needs it to finish.
void TaskLane::Stop() {
    {
        std::lock_guard<std::mutex> g(_lock);
        if (!_running) return;
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
    std::lock_guard<std::mutex> g(_lock);
    _running = false;
    _threadId = {};
    _idle.notify_all();
}

bool TaskLane::isRunning() const {
    std::lock_guard<std::mutex> g(_lock);
    return _running;
}

bool TaskLane::IsLaneThread() const {
    std::lock_guard<std::mutex> g(_lock);
    return std::this_thread::get_id() == _threadId;
}

void TaskLane::WaitUntilIdle() {
    std::unique_lock<std::mutex> g(_lock);
    _idle.wait(g, [this] {
        // A stopped or stopping lane counts as idle, so a waiter does not hang on tasks that will
        // be dropped.
        if (!_running || _stopping) return true;
        if (_busy) return false;
        const auto now = Clock::now();
        return std::none_of(_tasks.begin(), _tasks.end(), [now](const Timed& t) { return t.due <= now; });
    });
}

void TaskLane::PostDelayed(double seconds, Task task) {
    {
        std::lock_guard<std::mutex> g(_lock);
        auto due = Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        // The order number settles equal due times: of two tasks due at the same instant, number 4
        // runs before number 5.
        _tasks.push_back({due, _nextOrder++, std::move(task)});
    }
    _wake.notify_all();
}

void TaskLane::AddStopHook(Task hook) {
    std::lock_guard<std::mutex> g(_lock);
    _stopHooks.push_back(std::move(hook));
}

void TaskLane::RunGuarded(const Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::Error("SdkWorker: a task failed: ", e.what());
    } catch (...) {
        engine::Log::Error("SdkWorker: a task failed");
    }
}

void TaskLane::Loop() {
    std::unique_lock<std::mutex> g(_lock);
    for (;;) {
        auto now = Clock::now();
        auto next = std::min_element(_tasks.begin(), _tasks.end(), [](const Timed& a, const Timed& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next != _tasks.end() && next->due <= now) {
            // Moved out and erased before the unlock, because a post made while the task runs may
            // reallocate the list and invalidate the iterator.
            Task t = std::move(next->task);
            _tasks.erase(next);
            _busy = true;
            g.unlock();
            RunGuarded(t);
            g.lock();
            _busy = false;
            _idle.notify_all();
            continue;
        }
        // Tested only when nothing is due, so due tasks still run after Stop; one due in five
        // seconds is dropped.
        if (_stopping) break;
        if (next == _tasks.end()) {
            _wake.wait(g);
        } else {
            const auto due = next->due;  // the list may grow while this waits
            _wake.wait_until(g, due);
        }
    }
    _tasks.clear();
    // The hooks are copied, not taken, so they run again if the lane is started and stopped once
    // more.
    std::vector<Task> hooks = _stopHooks;
    g.unlock();
    for (const Task& h : hooks) RunGuarded(h);
}

}  // namespace ThirdInnerSdk
