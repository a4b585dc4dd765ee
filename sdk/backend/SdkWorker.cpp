#include "sdk/backend/SdkWorker.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ThirdInnerSdk {

void SdkWorker::Start() {
    std::lock_guard<std::mutex> g(_lock);
    if (_running) return;
    _running = true;
    _stopping = false;
    _thread = std::thread([this] { Loop(); });
    _threadId = _thread.get_id();
    if (engine::Application::isLockstep())
        _lockStepSystem = engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, -60, [this] { WaitUntilIdle(); });
}

void SdkWorker::Stop() {
    {
        std::lock_guard<std::mutex> g(_lock);
        if (!_running) return;
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
    if (_lockStepSystem) engine::Runtime::inst().RemoveSystem(_lockStepSystem);
    _lockStepSystem = 0;
    std::lock_guard<std::mutex> g(_lock);
    _running = false;
    _threadId = {};
    _idle.notify_all();
}

void SdkWorker::WaitUntilIdle() {
    std::unique_lock<std::mutex> g(_lock);
    _idle.wait(g, [this] {
        if (!_running || _stopping) return true;
        if (_busy) return false;
        const auto now = Clock::now();
        return std::none_of(_tasks.begin(), _tasks.end(), [now](const Timed& t) { return t.due <= now; });
    });
}

bool SdkWorker::isRunning() const {
    std::lock_guard<std::mutex> g(_lock);
    return _running;
}

void SdkWorker::PostDelayed(double seconds, Task task) {
    {
        std::lock_guard<std::mutex> g(_lock);
        auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        _tasks.push_back({due, _nextOrder++, std::move(task)});
    }
    _wake.notify_all();
}

void SdkWorker::AddStopHook(Task hook) {
    std::lock_guard<std::mutex> g(_lock);
    _stopHooks.push_back(std::move(hook));
}

void SdkWorker::RunGuarded(const Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::Error("SdkWorker: a task failed: ", e.what());
    } catch (...) {
        engine::Log::Error("SdkWorker: a task failed");
    }
}

void SdkWorker::Loop() {
    std::unique_lock<std::mutex> g(_lock);
    for (;;) {
        auto now = Clock::now();
        auto next = std::min_element(_tasks.begin(), _tasks.end(), [](const Timed& a, const Timed& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next != _tasks.end() && next->due <= now) {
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
        if (_stopping) break;
        if (next == _tasks.end()) {
            _wake.wait(g);
        } else {
            const auto due = next->due;  // the list may grow while this waits
            _wake.wait_until(g, due);
        }
    }
    _tasks.clear();
    std::vector<Task> hooks = _stopHooks;
    g.unlock();
    for (const Task& h : hooks) RunGuarded(h);
}

}  // namespace ThirdInnerSdk
