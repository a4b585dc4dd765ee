#pragma once
// A loaded scene: its name and its root objects in order. The runtime keeps the active scene and the
// scene of objects that survive scene loads.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    void AddRoot(GameObject* g) { roots_.push_back(g); }
    void RemoveRoot(GameObject* g) { std::erase(roots_, g); }
    std::string name_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
