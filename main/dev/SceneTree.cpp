/*
 * Flattens the transform hierarchy parent first into rows, and turns a single row into indented
 * text.
 */
#include "main/dev/SceneTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace wreckcrew {

void SceneTree::Rebuild(const engine::Scene& scene) {
    rows_.clear();
    for (const engine::GameObject* root : scene.roots()) Add(root, 0);
}

void SceneTree::Add(const engine::GameObject* object, int depth) {
    rows_.push_back({object, depth});
    // A whole subtree is added before the next sibling: a root with children A and C, where A has
    // child B, gives depths 0, 1, 2, 1.
    for (const engine::Transform* child : object->transform()->children())
        Add(child->gameObject(), depth + 1);
}

void SceneTree::FormatRow(const Row& row, std::string& out) {
    out.assign(static_cast<size_t>(row.depth) * 2, ' ');
    out += row.object->name();
    bool first = true;
    for (const auto& c : row.object->components()) {
        if (dynamic_cast<const engine::Transform*>(c.get())) continue;
        out += first ? " (" : ", ";
        out += c->typeName();
        first = false;
    }
    if (!first) out += ')';
}

}  // namespace wreckcrew
