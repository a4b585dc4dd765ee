#pragma once
// Creates components by their registered type name, for templates and scene files.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    struct Entry {
        Factory create;
        uint8_t hooks = 0;
    };

    template <class T>
    static bool Add() {
        return Add(T::TypeName(), Entry{[] { return std::unique_ptr<Component>(new T()); }, HookMaskOf<T>()});
    }
    static bool Add(const std::string& name, Entry e);
    static const Entry* Find(const std::string& name);
};

// Registers a component type (declared with ENGINE_COMPONENT) for templates; put in its .cpp file.
#define ENGINE_REGISTER_COMPONENT(Type) \
    static const bool engine_registered_##Type [[maybe_unused]] = ::engine::ComponentRegistry::Add<Type>()

}  // namespace engine
