#pragma once
// The thread-utility dispatcher behind ZefMainThreadDispatcher: a main-thread queue drained at the start
// of every frame.
#include "foundation/time/MainThreadQueue.h"

namespace foundation {

class MainDispatcher {
public:
    // Created on first use, on the main thread.
    static MainThreadQueue& Main();
};

}  // namespace foundation
