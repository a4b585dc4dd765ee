/*
 * Starts and stops the two lanes and tells network tasks how long they may still run. Stop
 * publishes a deadline that NetworkTimeLeft turns into a limit for each transfer.
 */
#include "sdk/backend/SdkWorker.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/ServiceStack.h"

namespace ThirdInnerSdk {

void SdkWorker::Start() {
    if (_worker.isRunning()) return;
    // A deadline left from an earlier Stop would leave every transfer no time.
    _networkDeadline.store(0);
    _worker.Start();
    _network.Start();
    engine::ServiceStack::inst().Started("the SDK worker", [this] { Stop(); });
    if (engine::Application::isLockstep())
        _lockStepSystem =
            engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, -60, [this] { WaitUntilIdle(); });
}

void SdkWorker::Stop() {
    if (!_worker.isRunning()) return;
    _worker.Stop();
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(STOP_NETWORK_SEC));
    // Set after the worker lane has ended, so its last tasks do not use up this time, and before
    // the network lane's Stop, so running transfers can see it.
    _networkDeadline.store(deadline.time_since_epoch().count());
    _network.Stop();
    if (_lockStepSystem) engine::Runtime::inst().RemoveSystem(_lockStepSystem);
    _lockStepSystem = 0;
}

double SdkWorker::NetworkTimeLeft(double limit) const {
    const Clock::rep deadline = _networkDeadline.load();
    if (deadline == 0) return limit;
    const auto left = Clock::time_point(Clock::duration(deadline)) - Clock::now();
    // With a limit of 10, 1.5 s before the deadline gives 1.5; after it, 0.
    return std::clamp(std::chrono::duration<double>(left).count(), 0.0, limit);
}

}  // namespace ThirdInnerSdk
