/*
 * Passes actions to the queue fetched in Start, while Awake and OnDestroy publish and withdraw the
 * shared instance.
 */
#include "foundation/time/ZefMainThreadDispatcher.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/time/MainDispatcher.h"

namespace foundation {

ENGINE_REGISTER_COMPONENT(ZefMainThreadDispatcher);

void ZefMainThreadDispatcher::Awake() {
    inst_ = this;
}

void ZefMainThreadDispatcher::Start() {
    _mainDispatcher = &MainDispatcher::Main();
}

void ZefMainThreadDispatcher::OnDestroy() {
    // A later instance may have replaced this one and must stay published.
    if (inst_ == this) inst_ = nullptr;
}

void ZefMainThreadDispatcher::Enqueue(Action action) {
    if (!_mainDispatcher) return;
    _mainDispatcher->Post([action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace foundation
