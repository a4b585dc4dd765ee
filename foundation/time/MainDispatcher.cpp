/*
 * Builds one queue on the first call to Main, which also records the calling thread as the main
 * one and registers a BeginFrame drain.
 */
#include "foundation/time/MainDispatcher.h"

#include <thread>

#include "engine/core/Runtime.h"

namespace foundation {

MainThreadQueue& MainDispatcher::Main() {
    static MainThreadQueue& q = []() -> MainThreadQueue& {
        static MainThreadQueue queue("MainDispatcher");
        queue.SetMainThread(std::this_thread::get_id());
        engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, 0, [] { queue.Drain(0.016); });
        return queue;
    }();
    return q;
}

}  // namespace foundation
