#pragma once
// Hands actions to the main-thread dispatcher, which it takes at its first frame; actions enqueued
// before then are dropped.
#include "engine/core/Component.h"
#include "foundation/core/DelegateDef.h"

namespace foundation {

class MainThreadQueue;

class ZefMainThreadDispatcher : public engine::Component {
    ENGINE_COMPONENT(ZefMainThreadDispatcher)
public:
    static ZefMainThreadDispatcher* inst() { return inst_; }

    void Enqueue(Action action);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline ZefMainThreadDispatcher* inst_ = nullptr;
    MainThreadQueue* _mainDispatcher = nullptr;
};

}  // namespace foundation
