#pragma once
// Waiting for what other threads (the SDK worker, the decode thread, the audio device) do in their
// own time, which a loaded machine stretches far beyond a quiet one's.
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Runs `step` (a frame, a drain of the main-thread queue) until `done`, pausing a little between
// steps, or until `seconds` of wall time are up; the bound only keeps a lost answer from hanging the
// run, so it is generous. Returns `done()`.
inline bool StepUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      double seconds = 60, std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        step();
        if (!done()) std::this_thread::sleep_for(pause);
    }
    return done();
}

}  // namespace testsupport
