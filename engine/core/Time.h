#pragma once
// Frame timing. The runtime advances it once per frame; everything reads it from here.
#include <atomic>
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0, unscaledDelta = 0, time = 0, unscaledTime = 0;
    float timeScale = 1, fixedDelta = 0.02f, savedDelta = 0;
    int64_t frameCount = 0;
    // While a fixed step runs, deltaTime answers the fixed delta.
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime() { return s_.deltaTime; }  // scaled; 0 while timeScale is 0
    static float unscaledDeltaTime() { return s_.unscaledDelta; }
    static float time() { return s_.time; }  // scaled seconds since start
    static float unscaledTime() { return s_.unscaledTime; }
    // Seconds of the step clock since start-up: real time while the machine keeps up, and the same
    // at the same step in every run, so that a run plays again the same. The SDK worker reads it
    // too, so it is published atomically.
    static float realtimeSinceStartup() { return realtime_.load(std::memory_order_relaxed); }
    static float timeScale() { return s_.timeScale; }
    static void setTimeScale(float s) { s_.timeScale = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return s_.fixedDelta; }
    static int64_t frameCount() { return s_.frameCount; }  // the steps run so far

    // Runtime side.
    static void BeginFrame(float unscaledDelta, float realtime);
    static void SetInFixedStep(bool on);
    static void Reset();

private:
    static inline TimeState s_{};
    static inline std::atomic<float> realtime_{0};
};

}  // namespace engine
