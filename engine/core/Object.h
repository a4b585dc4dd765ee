#pragma once
// Base of every engine object (game objects, components, assets) and the checked reference to one.
// A destroyed object compares as missing through every Ref that still points at it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Shared between an object and the Refs to it; outlives the object while Refs remain. Main thread only.
struct LifeBlock {
    uint32_t refs = 1;
    bool alive = true;
    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    uint64_t instanceId() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    LifeBlock* life() const { return life_; }

protected:
    // Marks the object as missing for every Ref, before its memory goes.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::string name_;
    LifeBlock* life_;
    uint64_t id_;
};

// A reference that answers "missing" once its object is destroyed. T may be an interface implemented
// by an engine Object (construct the Ref from the object's concrete type).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U,
              class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>>>
    Ref(U* p) : ptr_(p), life_(p ? p->life() : nullptr) {
        if (life_) life_->Retain();
    }
    // From an interface pointer whose object is known separately.
    Ref(T* p, LifeBlock* life) : ptr_(p), life_(p ? life : nullptr) {
        if (life_) life_->Retain();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.lifeBlock()) {
        if (life_) life_->Retain();
    }
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) {
        if (life_) life_->Retain();
    }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
        o.ptr_ = nullptr;
        o.life_ = nullptr;
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(life_, o.life_);
        return *this;
    }
    ~Ref() {
        if (life_) life_->Release();
    }

    // The object, or nullptr when it is missing (never set, or destroyed).
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    bool alive() const { return life_ && life_->alive; }
    void reset() { *this = Ref(); }

    T* raw() const { return ptr_; }
    LifeBlock* lifeBlock() const { return life_; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        // Two missing references are equal (both are "none").
        if (!alive() || !o.alive()) return alive() == o.alive();
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.raw()) || life_ == o.lifeBlock();
    }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    LifeBlock* life_ = nullptr;
};

// True when p is set and its object alive; works for any Object pointer kept raw.
inline bool IsAlive(const Object* p) {
    return p && p->IsAlive();
}

}  // namespace engine
