#pragma once
// The main-thread hand-off of the SDK layer. Back ends answer on the SDK worker thread and never call
// game code from there: they hand an action to `mainThread`, which the game binds to its main-thread
// queue. Until it is bound every hand-off is dropped.
#include <mutex>
#include <utility>

#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonBase.h"

namespace ThirdSdk {

using ThirdEventMainThread = foundation::Multicast<void(foundation::Action)>;

class ThirdThread : public foundation::SingletonBase<ThirdThread> {
public:
    void SetMainThread(ThirdEventMainThread mainThread);
    bool HasMainThread() const;

    void MainThreadRun(foundation::Action action);
    template <class T>
    void MainThreadRun(foundation::Multicast<void(T)> callback, T value) {
        if (!callback) return;
        MainThreadRun(foundation::Action([callback, value = std::move(value)] { callback(value); }));
    }

private:
    friend class foundation::SingletonBase<ThirdThread>;
    ThirdThread() = default;

    // Read from the worker thread, set on the main thread.
    mutable std::mutex _lock;
    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    ThirdEventMainThread mainThread;
};

}  // namespace ThirdSdk
