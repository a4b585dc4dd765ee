#pragma once
// A main-thread queue drained every frame by its persistent component (exclusive singleton), within
// PROCESS_DUR_SEC of real time. Empty actions are skipped.
#include "foundation/core/SingletonMonoBase.h"
#include "foundation/time/MainThreadQueue.h"

namespace foundation {

class ZefExectionQueue : public SingletonMonoBase<ZefExectionQueue> {
    ENGINE_COMPONENT(ZefExectionQueue)
public:
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    static void Enqueue(Action callee) {
        if (callee) Q().Post(std::move(callee));
    }
    static bool isMainThread() { return Q().IsMainThread(); }
    static size_t pendingCount() { return Q().pendingCount(); }

    void Awake() override;
    void Update() override;

private:
    static MainThreadQueue& Q() {
        static MainThreadQueue q("ZefExectionQueue");
        return q;
    }
};

}  // namespace foundation
