/*
 * Walks a transform tree breadth-first through one static queue that both methods share. Each call
 * expects the queue to be empty when it starts, so a walk must not begin inside another one or on
 * a second thread.
 */
#include "app/motion/TransformExtension.h"

#include "engine/core/Transform.h"

namespace app {

engine::Transform* TransformExtension::FindChildRecursive(engine::Transform* transform,
                                                          std::string_view name) {
    if (!transform) return nullptr;
    engine::Transform* found = nullptr;
    _transformCache.push_back(transform);
    while (!_transformCache.empty()) {
        engine::Transform* t = _transformCache.front();
        _transformCache.pop_front();
        if (t->name() == name) {
            found = t;
            break;
        }
        for (engine::Transform* c : t->children()) _transformCache.push_back(c);
    }
    // A match leaves the loop with other transforms still queued; without this they would turn up
    // in the next walk.
    _transformCache.clear();
    return found;
}

std::vector<engine::Transform*> TransformExtension::GetAllChildrenRecursive(engine::Transform* transform) {
    std::vector<engine::Transform*> out;
    if (!transform) return out;
    _transformCache.push_back(transform);
    while (!_transformCache.empty()) {
        engine::Transform* t = _transformCache.front();
        _transformCache.pop_front();
        out.push_back(t);
        for (engine::Transform* c : t->children()) _transformCache.push_back(c);
    }
    return out;
}

}  // namespace app
