/*
 * Guards the hand-off with a lock but calls a copy of it after the lock is released, so a hand-off
 * that calls back into this class cannot deadlock.
 */
#include "sdk/ThirdThread.h"

namespace ThirdSdk {

void ThirdThread::SetMainThread(ThirdEventMainThread handOff) {
    std::lock_guard<std::mutex> g(_lock);
    mainThread = std::move(handOff);
}

bool ThirdThread::HasMainThread() const {
    std::lock_guard<std::mutex> g(_lock);
    return static_cast<bool>(mainThread);
}

void ThirdThread::MainThreadRun(foundation::Action action) {
    ThirdEventMainThread handOff;
    {
        std::lock_guard<std::mutex> g(_lock);
        handOff = mainThread;
    }
    if (handOff) handOff(std::move(action));
}

}  // namespace ThirdSdk
