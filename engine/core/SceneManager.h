#pragma once
// Scenes by name. A scene is the template file "Scenes/<name>.scene" (a JSON object with a "roots" list
// of object trees) or a builder registered in code. Loading replaces the active scene's objects at the
// end of the frame; objects marked to survive scene loads stay.
#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;
    // A scene made by code instead of a file (tests, development scenes).
    static void RegisterBuilder(const std::string& name, Builder b);
    static bool Exists(const std::string& name);

    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // As LoadScene; `done` runs once the new scene's objects exist.
    static void LoadSceneAsync(const std::string& name, std::function<void()> done = {});
    // Replaces the active scene now (tests, start-up).
    static bool LoadSceneNow(const std::string& name);
    // As LoadSceneNow with the text a scene file holds; `origin` names it in errors.
    static bool LoadSceneText(const std::string& name, const std::string& text, const std::string& origin);
    static Scene& GetActiveScene();
    static bool loadPending();
    // Called by the runtime at the end of each frame.
    static void ProcessPending();
    // No builder, nothing pending.
    static void Reset();
};

}  // namespace engine
