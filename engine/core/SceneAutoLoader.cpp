/*
 * Requests the scene named in its serialized field when the component starts; the switch itself
 * happens later, at the end of a frame, and an empty name only logs an error.
 */
#include "engine/core/SceneAutoLoader.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SceneAutoLoader);

void SceneAutoLoader::Start() {
    if (scene.empty()) {
        Log::Error("SceneAutoLoader on ", name(), " names no scene");
        return;
    }
    SceneManager::LoadScene(scene);
}

void SceneAutoLoader::Serialize(Archive& a) {
    a("scene", scene);
}

}  // namespace engine
