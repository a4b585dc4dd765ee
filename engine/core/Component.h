#pragma once
// A component lives on a game object and is driven by the runtime through its hooks.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Archive;

// Which per-frame hooks a component type overrides; found at compile time so that the runtime only
// calls what exists.
enum HookBits : uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4 };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // Disabled components get no per-frame hooks. Some kinds (transforms) cannot be disabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Hooks. "Awake" runs once when the component is created on an active object (or on first activation);
    // "Start" once before its first Update; "LateUpdate" after all movement of the frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    // A trigger volume of this object was entered by `other` (or this object entered one).
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Named messages (animation events, "call this operation by name"): return true when handled.
    // Components that answer messages override this and dispatch on the name.
    virtual bool ReceiveMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

    // Saved fields, read from templates and written for copies.
    virtual void Serialize(Archive& /*a*/) {}
    // Registered type name (the "type" of templates).
    virtual const char* typeName() const { return "Component"; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    uint8_t hooks_ = 0;
    bool inStartQueue_ = false;
    int32_t slot_[3] = {-1, -1, -1};
};

template <class T>
constexpr uint8_t HookMaskOf() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    return m;
}

// Declares the registered type name of a component class (the name templates use).
#define ENGINE_COMPONENT(Type)                \
public:                                       \
    static constexpr const char* TypeName() { \
        return #Type;                         \
    }                                         \
    const char* typeName() const override {   \
        return #Type;                         \
    }

}  // namespace engine

// The templated getters above are defined with GameObject; including it here means every user of a
// component gets their definitions. Transform.h includes this file first and then GameObject itself.
#ifndef ENGINE_TRANSFORM_HEADER_PENDING
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#endif
