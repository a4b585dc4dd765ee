#pragma once
// A process-wide object created on the first read of inst() and kept until the process ends, or until
// a process reset (engine::ProcessState), after which the next read creates it afresh.
// Creation is thread-safe: racing first reads make one instance. A class with a non-public constructor
// and destructor declares `friend class foundation::SingletonBase<T>;`.
#include <atomic>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace foundation {

template <class T>
class SingletonBase {
public:
    static T& inst() {
        if (T* made = instance_.load(std::memory_order_acquire)) return *made;
        return Create();
    }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

private:
    static T& Create() {
        std::lock_guard lock(creating_);
        if (T* made = instance_.load(std::memory_order_acquire)) return *made;
        T* made = new T();
        instance_.store(made, std::memory_order_release);
        if (!resettable_) {
            resettable_ = true;
            engine::ProcessState::inst().OnReset([] { delete instance_.exchange(nullptr); }, {});
        }
        return *made;
    }

    // Never freed at exit: singletons may be used by other static objects while the process ends.
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex creating_;
    static inline bool resettable_ = false;
};

}  // namespace foundation
