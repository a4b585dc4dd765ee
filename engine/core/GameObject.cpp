#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::inst().CreateObject(std::move(name), parent);
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    MarkDestroyed();
    // Components go first (their destructors may read the object); the transform last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

Component* GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(c));
    Runtime::inst().OnComponentAttached(raw);
    return raw;
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    Ref<GameObject> keep(this);
    for (size_t i = 0; keep && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabled() && c->ReceiveMessage(method, argument)) handled = true;
    }
    return handled;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform* p = transform_->parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& rt = Runtime::inst();
    Ref<GameObject> keep(this);
    if (now) {
        if (!rt.constructing())
            for (size_t i = 0; keep && i < components_.size(); ++i)
                rt.ActivateComponent(components_[i].get());
    } else {
        for (size_t i = 0; keep && i < components_.size(); ++i) rt.DeactivateComponent(components_[i].get());
    }
    if (!keep) return;
    if (transform_->children().empty()) return;
    // Hooks may reshape the hierarchy: walk a snapshot of the children. The snapshots of the whole
    // descent share one stack, so that switching pooled objects on and off allocates nothing once warm.
    static std::vector<Ref<GameObject>> snapshots;
    const size_t base = snapshots.size();
    for (Transform* t : transform_->children()) snapshots.emplace_back(t->gameObject());
    const size_t end = snapshots.size();
    for (size_t i = base; i < end; ++i) {
        GameObject* kid = snapshots[i].get();  // by index: deeper levels may grow the stack
        if (kid) kid->UpdateActiveInHierarchy(activeInHierarchy_);
    }
    snapshots.resize(base);
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (Transform* t : transform_->children()) t->gameObject()->SetSceneRecursive(s);
}

}  // namespace engine
