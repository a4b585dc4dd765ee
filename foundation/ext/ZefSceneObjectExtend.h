#pragma once
namespace engine {
class GameObject;
}

namespace foundation {

class ZefSceneObjectExtend {
public:
    // Sets the layer of the object and of all its descendants.
    static void SetLayerIncludeChildren(engine::GameObject* go, int layer);
};

}  // namespace foundation
