/*
 * Moves the shared frame state on by one frame, and lends deltaTime to the fixed step between its
 * two SetInFixedStep calls.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta, float realtime) {
    s_.unscaledDelta = unscaledDelta;
    s_.deltaTime = unscaledDelta * s_.timeScale;
    s_.time += s_.deltaTime;
    s_.unscaledTime += unscaledDelta;
    realtime_.store(realtime, std::memory_order_relaxed);
    ++s_.frameCount;
}

void Time::SetInFixedStep(bool on) {
    // Entering twice would save the fixed delta over the frame's own.
    if (on == s_.inFixedStep) return;
    s_.inFixedStep = on;
    if (on) {
        s_.savedDelta = s_.deltaTime;
        s_.deltaTime = s_.fixedDelta;
    } else {
        s_.deltaTime = s_.savedDelta;
    }
}

void Time::Reset() {
    s_ = TimeState{};
    realtime_.store(0, std::memory_order_relaxed);
}

}  // namespace engine
