#pragma once
// Loading the GL driver is the longest part of opening a window: Mesa's driver links its shader
// compiler, whose thousands of relocations the dynamic loader resolves before the first context exists.
// The warm-up loads those libraries on a helper thread while the start-up does its other work, so that
// the window's own load finds them in memory, and then releases the pages the loading alone touched
// (`LoadedLibraries`: tens of megabytes of the driver's resident set). It changes nothing the window does: a
// driver that is not there, or another one, is simply loaded by the window as before.
#include <thread>

namespace engine {

class GLDriverWarmUp {
public:
    // Starts loading; once per process, from the main thread.
    static void Start();
    // Waits for the loading to end: before the window loads its GL library, and at the run's end for a
    // start-up that never opened its window.
    static void Finish();

private:
    static std::thread& Worker();
};

}  // namespace engine
