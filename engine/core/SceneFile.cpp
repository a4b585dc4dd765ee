/*
 * Turns scene text into a checked SceneFile and registers the loader that lets Resources read and
 * cache ".scene" files. The loader passes the file as the origin and the resource path as the
 * source, so that syntax errors name the file and template errors the resource.
 */
#include "engine/core/SceneFile.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<SceneFile> SceneFile::Parse(const std::string& text, const std::string& origin,
                                            const std::string& source) {
    std::string error;
    std::optional<nlohmann::json> j = JsonText::Parse(StripBom(text), error);
    if (!j) {
        Log::Error(origin, ": ", error);
        return nullptr;
    }
    // Anything but an object yields end(), so the one test below covers both a wrong top-level
    // type and a missing list.
    auto roots = j->is_object() ? j->find("roots") : j->end();
    if (roots == j->end() || !roots->is_array()) {
        Log::Error(origin, ": a scene is an object with a \"roots\" list");
        return nullptr;
    }
    // Every root is checked before any is built, so that a bad file builds nothing.
    for (const auto& r : *roots) {
        if (!Prefab::Check(r, source)) return nullptr;
    }
    return std::make_shared<SceneFile>(std::move(*roots), source);
}

namespace {
// Registration happens as a side effect of initializing this constant, before any scene is
// requested by path.
const bool kSceneFileKind = [] {
    Resources::RegisterKind<SceneFile>(
        {".scene"}, [](const std::string& path, const std::string& file) -> std::shared_ptr<Asset> {
            auto text = ResourcePath::ReadFile(file);
            if (!text) {
                Log::Error(file, ": cannot be read");
                return nullptr;
            }
            return SceneFile::Parse(*text, file, path);
        });
    return true;
}();
}  // namespace

}  // namespace engine
