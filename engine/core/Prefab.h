#pragma once
// An object template: a JSON tree of objects with their transforms, components and children.
//
//   { "name": "Room", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": { "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1] },
//     "components": [ { "type": "BoxCollider", "enabled": true, "size": [1,1,1] } ],
//     "children": [ { "name": "PiecePivot", ... }, { "template": "Prefabs/Other", "name": "Copy" } ] }
//
// A child with "template" is an instance of another template; its own name, tag, layer, active flag and
// transform, when given, replace the other template's.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Prefab : public Asset {
public:
    Prefab(nlohmann::json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    // Parses template text; none with an error naming `source` when it is not a valid template.
    static std::shared_ptr<Prefab> Parse(const std::string& text, const std::string& source);
    // Objects one tree may describe: far above any of the game's (the largest has 128), low enough that a
    // tree whose lists were repeated at every level cannot bring the frame rate to a standstill.
    static constexpr size_t kMaxObjects = 4096;
    // Whether a tree description is a valid template, with an error naming `source` and the place if not.
    static bool Check(const nlohmann::json& root, const std::string& source);

    const nlohmann::json& root() const { return root_; }
    const std::string& source() const { return source_; }

private:
    nlohmann::json root_;
    std::string source_;
};

// Builds a new object tree from a template; Awake runs once every reference inside is resolved.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// A deep copy of an existing object: its saved fields, children and internal references.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Instantiates from a tree description (used for scenes and copies).
GameObject* InstantiateTree(const nlohmann::json& node, const std::string& source, Transform* parent);
// Describes an existing object tree as a template (what a copy is made from).
nlohmann::json DescribeTree(const GameObject* root, class ArchiveContext& ctx);

}  // namespace engine
