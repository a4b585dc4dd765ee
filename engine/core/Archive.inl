#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

template <class U>
Ref<U> Archive::ResolveRef(GameObject* g) {
    if constexpr (std::is_same_v<U, GameObject>) {
        return Ref<U>(g);
    } else if constexpr (std::is_same_v<U, Transform>) {
        return Ref<U>(g->transform());
    } else {
        for (auto& c : g->components())
            if (U* u = dynamic_cast<U*>(c.get())) return Ref<U>(u, c->life());
        return Ref<U>();
    }
}

template <class U>
void Archive::WriteRef(nlohmann::json& j, Ref<U>& v) {
    if (!v) {
        j = nullptr;
        return;
    }
    const GameObject* owner = nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        owner = v.get();
    } else if constexpr (std::is_polymorphic_v<U>) {
        if (auto* c = dynamic_cast<const Component*>(v.get())) owner = c->gameObject();
    }
    std::string path;
    if (owner && ctx_.PathOf(owner, path)) {
        // Inside the copy: the copy's own object at the same place (first component of the kind).
        j = {{"ref", path}};
    } else {
        j = {{"kept", ctx_.Keep(std::make_shared<Ref<U>>(v))}};
    }
}

}  // namespace engine
