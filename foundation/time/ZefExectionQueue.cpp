/*
 * Ties the static queue to a component: Awake names the current thread as the queue's main thread
 * and Update drains it, both only on the instance that inst() returns.
 */
#include "foundation/time/ZefExectionQueue.h"

#include <thread>

#include "engine/core/ComponentRegistry.h"

namespace foundation {

ENGINE_REGISTER_COMPONENT(ZefExectionQueue);

void ZefExectionQueue::Awake() {
    _isHegemony = true;
    SingletonMonoBase<ZefExectionQueue>::Awake();
    if (inst() == this) Q().SetMainThread(std::this_thread::get_id());
}

void ZefExectionQueue::Update() {
    if (inst() == this) Q().Drain(PROCESS_DUR_SEC);
}

}  // namespace foundation
