/*
 * Walks an object's hierarchy recursively, overwriting whatever layers the descendants had; a null
 * object is ignored.
 */
#include "foundation/ext/ZefSceneObjectExtend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace foundation {

void ZefSceneObjectExtend::SetLayerIncludeChildren(engine::GameObject* go, int layer) {
    if (!go) return;
    go->setLayer(layer);
    for (engine::Transform* c : go->transform()->children()) SetLayerIncludeChildren(c->gameObject(), layer);
}

}  // namespace foundation
