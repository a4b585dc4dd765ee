#pragma once
#include <cstdint>

#include "foundation/core/DelegateDef.h"
#include "foundation/core/InplaceFunction.h"

namespace foundation {

// A timer's callable kept in the timer itself (see TimeManager::Schedule).
using TimerCall = InplaceFunction<void(), 48>;

// One timer of the timer service.
struct TimerStruct {
    uint32_t timerId = 0;
    float timerDelay = 0;          // seconds between firings
    Action callBack;               // none for a timer made by Schedule
    TimerCall call;                // what Schedule was given
    int repeatCount = 0;           // firings left; 0 or less repeats for ever
    const void* target = nullptr;  // owner tag for Remove(target)
    float curTime = 0;             // seconds until the next firing
};

}  // namespace foundation
