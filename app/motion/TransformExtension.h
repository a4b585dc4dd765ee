#pragma once
// Breadth-first searches below a transform.
#include <deque>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace app {

class TransformExtension {
public:
    // The shallowest object named `name`, `transform` itself first; null when none.
    static engine::Transform* FindChildRecursive(engine::Transform* transform, std::string_view name);
    // `transform` and all its descendants, level by level.
    static std::vector<engine::Transform*> GetAllChildrenRecursive(engine::Transform* transform);

private:
    // Shared by both searches and emptied after each.
    static inline std::deque<engine::Transform*> _transformCache;
};

}  // namespace app
