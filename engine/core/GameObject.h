#pragma once
// A named object in a scene, with a transform and components. Owned by the runtime; reached by pointer
// or Ref. Create with GameObject::Create or by instantiating a template.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), HookMaskOf<T>());
        return raw;
    }
    // For the registry: a component made by type name.
    Component* AddComponent(std::unique_ptr<Component> c, uint8_t hooks) {
        return Attach(std::move(c), hooks);
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `results` (cleared first), so that a caller can keep its buffer.
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Offers a named message to every enabled component of this object; true when one handled it.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    // Runtime side.
    void SetSceneRecursive(Scene* s);

private:
    friend class Runtime;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c, uint8_t hooks);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class F>
    void VisitDepthFirst(bool includeInactive, F&& f) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    int32_t storeIndex_ = -1;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
