#pragma once
// One bound operation with an identity, so that listener lists can hold it once and remove it again.
//
// Two callees are equal when they are the same operation of the same object:
//   Callee<void()>(this, &Room::OnTimer)        member function of an object
//   Callee<void()>(&OnTick)                     free function
//   Callee<void()>::Keyed(this, [this] { ... }) lambda with an explicit identity (the key and the lambda's
//   type) Callee<void()>([&] { ... })                 any other callable: equal only to its own copies
// A member callee of an engine object does nothing once the object is destroyed (it answers R{}).
#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace foundation {

template <class Sig>
class Callee;

template <class R, class... A>
class Callee<R(A...)> {
public:
    Callee() = default;

    template <class P>
    requires std::is_pointer_v<P> && std::is_function_v<std::remove_pointer_t<P>> &&
        std::is_invocable_r_v<R, P, A...>
        Callee(P fn) : fn_(fn) {
        id_.kind = &typeid(P);
        Store(fn);
    }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, A...> Callee(T* object,
                                                                                                  M member) {
        id_.object = object;
        id_.kind = &typeid(M);
        Store(member);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            fn_ = [ref = engine::Ref<T>(object), member](A... a) -> R {
                if (T* o = ref.get()) return std::invoke(member, o, std::forward<A>(a)...);
                if constexpr (!std::is_void_v<R>) return R{};
            };
        } else {
            fn_ = [object, member](A... a) -> R {
                return std::invoke(member, object, std::forward<A>(a)...);
            };
        }
    }

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callee> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
             !std::is_function_v<std::remove_reference_t<F>> &&  // functions: the pointer form
             std::is_invocable_r_v<R, std::decay_t<F>&, A...>) Callee(F&& f)
        : fn_(std::forward<F>(f)) {
        id_.serial = NextSerial();
    }

    template <class F>
    static Callee Keyed(const void* key, F&& f) {
        Callee c;
        c.fn_ = std::function<R(A...)>(std::forward<F>(f));
        c.id_.object = key;
        c.id_.kind = &typeid(std::decay_t<F>);
        return c;
    }

    R operator()(A... a) const { return fn_(std::forward<A>(a)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const Callee& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (id_.serial != o.id_.serial || id_.object != o.id_.object) return false;
        if ((id_.kind == nullptr) != (o.id_.kind == nullptr)) return false;
        if (id_.kind && *id_.kind != *o.id_.kind) return false;
        return id_.code == o.id_.code;
    }

private:
    struct Identity {
        const void* object = nullptr;
        const std::type_info* kind = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> code{};
        uint64_t serial = 0;
    };

    template <class P>
    void Store(const P& p) {
        static_assert(sizeof(P) <= sizeof(Identity::code), "pointer too large for a callee identity");
        std::memcpy(id_.code.data(), &p, sizeof(P));
    }
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<R(A...)> fn_;
    Identity id_;
};

}  // namespace foundation
