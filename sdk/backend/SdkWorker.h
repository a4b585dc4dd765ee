#pragma once
// The threads on which the SDK layer's back ends answer. Started by ThirdSDK.Init, stopped and joined
// at shutdown. The worker lane runs the back ends' tasks (files, answers to the game); the network lane
// runs what waits on a server (uploads, remote fetches), so that no transfer holds the worker.
//
// Headless runs go in lock-step with the worker lane: every frame begins once the tasks due so far
// have run, so their answers reach the main thread in the same frame whatever the machine's load, and
// a run repeats. The network lane is never waited for: a server's answer cannot be repeated anyway.
//
// Stop ends the worker lane first (its due tasks, then its stop hooks: the analytics log's last
// write), then the network lane under a deadline of STOP_NETWORK_SEC: a transfer still running is cut
// at the deadline, and the network stop hooks get what time remains (NetworkTimeLeft).
#include <atomic>
#include <chrono>

#include "foundation/core/SingletonBase.h"
#include "sdk/backend/TaskLane.h"

namespace ThirdInnerSdk {

class SdkWorker : public foundation::SingletonBase<SdkWorker> {
public:
    using Task = TaskLane::Task;
    static constexpr double STOP_NETWORK_SEC = 2.0;

    void Start();
    void Stop();
    bool isRunning() const { return _worker.isRunning(); }
    bool IsWorkerThread() const { return _worker.IsLaneThread(); }

    // Posts made before Start wait for it.
    void Post(Task task) { PostDelayed(0, std::move(task)); }
    void PostDelayed(double seconds, Task task) { _worker.PostDelayed(seconds, std::move(task)); }
    void PostNetwork(double seconds, Task task) { _network.PostDelayed(seconds, std::move(task)); }
    // Run when the lane stops, after its due tasks. Registered once per owner.
    void AddStopHook(Task hook) { _worker.AddStopHook(std::move(hook)); }
    void AddNetworkStopHook(Task hook) { _network.AddStopHook(std::move(hook)); }
    // Blocks until no worker task is running and none is due yet (later delayed tasks are not waited for).
    void WaitUntilIdle() { _worker.WaitUntilIdle(); }

    // How long a transfer may still take: `limit`, or less once Stop has set its deadline (0 when past).
    double NetworkTimeLeft(double limit) const;

private:
    friend class foundation::SingletonBase<SdkWorker>;
    SdkWorker() = default;
    using Clock = std::chrono::steady_clock;

    TaskLane _worker, _network;
    std::atomic<Clock::rep> _networkDeadline{0};  // steady-clock ticks; 0 = none
    int _lockStepSystem = 0;
};

}  // namespace ThirdInnerSdk
