#pragma once
// The main-thread queue that other threads (the SDK layer) post to; the start-up component drains it
// once per frame within PROCESS_DUR_SEC of real time. Lockstep runs (headless, fixed-step windows)
// take every action waiting at the drain: a budget of real time would make what runs in which frame
// depend on the machine's speed.
#include <thread>

#include "engine/core/Application.h"
#include "foundation/time/MainThreadQueue.h"

namespace foundation {

class CodePipeline {
public:
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    static void Push4Invoke(Action callee) { Q().Post(std::move(callee)); }
    static void OnMainThreadUpdate() {
        if (engine::Application::isLockstep())
            Q().DrainWaiting();
        else
            Q().Drain(PROCESS_DUR_SEC);
    }
    static void Init(std::thread::id mainThreadId) { Q().SetMainThread(mainThreadId); }
    static bool isMainThread() { return Q().IsMainThread(); }
    static size_t pendingCount() { return Q().pendingCount(); }

private:
    static MainThreadQueue& Q() {
        static MainThreadQueue q("CodePipeline");
        return q;
    }
};

}  // namespace foundation
