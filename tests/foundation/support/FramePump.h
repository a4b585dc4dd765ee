#pragma once
// Runs headless frames until a condition holds or a wall-clock limit passes (for work that waits on
// sockets). Answers whether the condition held.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Runtime.h"

namespace testing_support {

inline bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Runtime::inst().Tick(1.0f / 60.0f, 0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs n frames.
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::inst().Tick(1.0f / 60.0f, 0.0f);
}

}  // namespace testing_support
