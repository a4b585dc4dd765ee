/*
 * Switches the active scene, either at once or at the end of a frame. A request only records a
 * name and a callback; an EndOfFrame system then empties the active scene and fills it from a
 * registered builder or a scene file. Persistent objects are not touched by this.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProcessState.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFile.h"

namespace engine {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    bool pending = false;
    std::string pendingName;
    std::vector<std::function<void()>> pendingDone;
    int systemId = 0;
};
State& S() {
    static State s;
    return s;
}
void EnsureSystem() {
    // System ids start at 1, so 0 means not registered yet. Order 100 places scene loading after
    // EndOfFrame systems with lower orders.
    if (S().systemId) return;
    S().systemId = Runtime::inst().AddSystem(Phase::EndOfFrame, 100, [] { SceneManager::ProcessPending(); });
}
void Build(const SceneFile& file) {
    for (const auto& r : file.roots()) InstantiateTree(r, file.source(), nullptr);
}
}  // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder b) {
    S().builders[name] = std::move(b);
}

bool SceneManager::Exists(const std::string& name) {
    return S().builders.count(name) || (ResourcePath::IsSafe("Scenes/" + name) &&
                                        ResourcePath::Find("Scenes/" + name, {".scene"}).has_value());
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

void SceneManager::LoadSceneAsync(const std::string& name, std::function<void()> done) {
    EnsureSystem();
    State& s = S();
    // The latest request wins but the callbacks add up: asking for A and then B in one frame loads
    // only B and runs both callbacks afterwards.
    s.pending = true;
    s.pendingName = name;
    if (done) s.pendingDone.push_back(std::move(done));
}

bool SceneManager::loadPending() {
    return S().pending;
}

Scene& SceneManager::GetActiveScene() {
    return Runtime::inst().activeScene();
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    EnsureSystem();
    Runtime& rt = Runtime::inst();
    State& s = S();
    // A builder takes precedence over a scene file of the same name.
    if (auto b = s.builders.find(name); b != s.builders.end()) {
        rt.ResetActiveScene(name);
        b->second();
        return true;
    }
    const std::string path = "Scenes/" + name;
    // Checked before the reset, so an unknown name leaves the current scene as it was.
    if (!ResourcePath::IsSafe(path) || !ResourcePath::Find(path, {".scene"})) {
        Log::Error("scene \"", name, "\" not found");
        return false;
    }
    // Parsed on the first load only (a file that cannot be read or parsed has said why).
    std::shared_ptr<SceneFile> file = Resources::Load<SceneFile>(path);
    rt.ResetActiveScene(name);
    if (!file) return false;
    Build(*file);
    return true;
}

bool SceneManager::LoadSceneText(const std::string& name, const std::string& text,
                                 const std::string& origin) {
    EnsureSystem();
    Runtime::inst().ResetActiveScene(name);
    // Parsed directly rather than through Resources, so the text is neither cached nor taken from
    // the cache.
    std::shared_ptr<SceneFile> file = SceneFile::Parse(text, origin, "Scenes/" + name);
    if (!file) return false;
    Build(*file);
    return true;
}

void SceneManager::ProcessPending() {
    State& s = S();
    if (!s.pending) return;
    // The request is cleared and copied before loading, because the new scene's own callbacks may
    // request another scene; that one then waits for the next frame instead of being lost.
    s.pending = false;
    std::string name = s.pendingName;
    std::vector<std::function<void()>> done;
    done.swap(s.pendingDone);
    if (!LoadSceneNow(name)) {
        // Nothing else would ever replace the emptied scene: the run cannot go on.
        Log::Error("scene \"", name, "\" could not be loaded; the game cannot go on");
        Application::QuitOnDataError();
        return;
    }
    for (auto& d : done) d();
}

// The system id is kept, since the runtime still holds that system and registering it again would
// process requests twice a frame.
void SceneManager::Reset() {
    State& s = S();
    s.builders.clear();
    s.pending = false;
    s.pendingName.clear();
    s.pendingDone.clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&SceneManager::Reset);
}  // namespace

}  // namespace engine
