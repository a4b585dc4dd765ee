#pragma once
// The one thread on which the SDK layer's back ends answer. Started by ThirdSDK.Init, stopped and
// joined at shutdown. Tasks run in the order posted (delayed ones when due); a task that throws is
// logged and the thread goes on. Stop runs the tasks already due, then the stop hooks (the analytics
// log's last write), then joins; delayed tasks still waiting are dropped.
//
// Headless runs go in lock-step with it: every frame begins once the tasks due so far have run, so
// their answers reach the main thread in the same frame whatever the machine's load, and a run repeats.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class SdkWorker : public foundation::SingletonBase<SdkWorker> {
public:
    using Task = std::function<void()>;

    void Start();
    void Stop();
    bool isRunning() const;
    bool IsWorkerThread() const { return std::this_thread::get_id() == _threadId; }

    // Posts made before Start wait for it.
    void Post(Task task) { PostDelayed(0, std::move(task)); }
    void PostDelayed(double seconds, Task task);
    // Runs on the worker when it stops, after the due tasks. Registered once per owner.
    void AddStopHook(Task hook);
    // Blocks until no task is running and none is due yet (later delayed tasks are not waited for).
    void WaitUntilIdle();

private:
    friend class foundation::SingletonBase<SdkWorker>;
    SdkWorker() = default;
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
    std::vector<Timed> _tasks;
    std::vector<Task> _stopHooks;
    unsigned long long _nextOrder = 0;
    std::condition_variable _idle;
    bool _running = false, _stopping = false, _busy = false;
    int _lockStepSystem = 0;
    std::thread _thread;
    std::thread::id _threadId;
};

}  // namespace ThirdInnerSdk
