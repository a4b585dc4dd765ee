#pragma once
// A process-wide object created on the first read of inst() and kept until the process ends.
// Creation is thread-safe: racing first reads make one instance. A class with a non-public constructor
// declares `friend class foundation::SingletonBase<T>;`.
namespace foundation {

template <class T>
class SingletonBase {
public:
    static T& inst() {
        // Never destroyed: singletons may be used by other static objects while the process ends.
        static T* const instance = new T();
        return *instance;
    }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
};

}  // namespace foundation
