#pragma once
// Template members of GameObject and Component that need both classes and Transform.
#include "engine/core/Transform.h"

namespace engine {

template <class F>
void GameObject::VisitDepthFirst(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!f(this)) return;
    for (Transform* c : transform_->children()) {
        c->gameObject()->VisitDepthFirst(includeInactive, f);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject* g) {
        if (found) return false;
        found = g->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const {
    results.clear();
    VisitDepthFirst(includeInactive, [&](const GameObject* g) {
        for (auto& c : g->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) results.push_back(t);
        return true;
    });
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
