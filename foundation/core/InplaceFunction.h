/*
 * The constructor builds the callable in a fixed buffer and points ops_ at a constant table of
 * functions for its type; calls, copies, moves and destruction go through that table. ops_ alone
 * records whether the buffer holds a live object, so it is set after a construction and cleared
 * after a destruction. Null means empty.
 */
#pragma once
// A callable kept inside the object itself, never on the heap: for callbacks made in steady play (the
// timers of sounds and effects), where std::function would allocate for the captures. A callable larger
// than the capacity does not compile.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace foundation {

template <class Sig, size_t Capacity>
class InplaceFunction;

template <class R, class... A, size_t Capacity>
class InplaceFunction<R(A...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InplaceFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, A...>) InplaceFunction(F&& f) {
        using T = std::decay_t<F>;
        static_assert(sizeof(T) <= Capacity, "the callable does not fit: raise the capacity");
        static_assert(alignof(T) <= alignof(std::max_align_t));
        // MoveFrom runs this constructor, and the move operations built on it are noexcept.
        static_assert(std::is_nothrow_move_constructible_v<T>);
        ::new (static_cast<void*>(storage_)) T(std::forward<F>(f));
        ops_ = &kOps<T>;
    }
    InplaceFunction(const InplaceFunction& o) { CopyFrom(o); }
    InplaceFunction(InplaceFunction&& o) noexcept { MoveFrom(o); }
    InplaceFunction& operator=(const InplaceFunction& o) {
        if (this != &o) {
            // Reset leaves ops_ null, so if the copy then throws, this object is empty and its
            // destructor destroys nothing.
            Reset();
            CopyFrom(o);
        }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    // Must not be called when empty, as there is no table to call through; test with operator bool
    // first.
    R operator()(A... a) const { return ops_->invoke(storage_, std::forward<A>(a)...); }
    explicit operator bool() const { return ops_ != nullptr; }
    void Reset() {
        if (!ops_) return;
        ops_->destroy(storage_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*invoke)(void*, A&&...);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);  // leaves `from` destroyed
        void (*destroy)(void*);
    };
    // One table per callable type. Its copy entry is compiled even if no copy is made, so a
    // callable with a move-only capture, such as a unique_ptr, is rejected.
    template <class T>
    static constexpr Ops kOps{
        [](void* f, A&&... a) -> R { return (*static_cast<T*>(f))(std::forward<A>(a)...); },
        [](void* to, const void* from) { ::new (to) T(*static_cast<const T*>(from)); },
        [](void* to, void* from) {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        },
        [](void* f) { static_cast<T*>(f)->~T(); },
    };

    void CopyFrom(const InplaceFunction& o) {
        if (!o.ops_) return;
        o.ops_->copy(storage_, o.storage_);
        ops_ = o.ops_;
    }
    void MoveFrom(InplaceFunction& o) noexcept {
        if (!o.ops_) return;
        o.ops_->move(storage_, o.storage_);
        ops_ = o.ops_;
        // The move entry has already destroyed the source's callable; clearing this keeps its
        // destructor from doing so again.
        o.ops_ = nullptr;
    }

    // Mutable because operator() is const but invokes the callable as non-const, so it may change
    // its own captures.
    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace foundation
