#pragma once
// One thread that runs posted tasks in order (delayed ones when due). A task that throws is logged and
// the thread goes on. Stop runs the tasks already due, then the stop hooks, then joins; delayed tasks
// still waiting are dropped.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ThirdInnerSdk {

class TaskLane {
public:
    using Task = std::function<void()>;

    void Start();
    void Stop();
    bool isRunning() const;
    bool IsLaneThread() const;

    // Posts made before Start wait for it.
    void PostDelayed(double seconds, Task task);
    // Runs on the lane when it stops, after the due tasks.
    void AddStopHook(Task hook);
    // Blocks until no task is running and none is due yet (later delayed tasks are not waited for).
    void WaitUntilIdle();

private:
    using Clock = std::chrono::steady_clock;
    struct Timed {
        Clock::time_point due;
        unsigned long long order;
        Task task;
    };
    void Loop();
    static void RunGuarded(const Task& task);

    mutable std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<Timed> _tasks;
    std::vector<Task> _stopHooks;
    unsigned long long _nextOrder = 0;
    bool _running = false, _stopping = false, _busy = false;
    std::thread _thread;
    std::thread::id _threadId;
};

}  // namespace ThirdInnerSdk
