#pragma once
// A scene file parsed and checked: its root object trees. A loaded scene file is a resource
// ("Scenes/<name>"), so every load of a scene after the first reuses the parsed trees and only builds
// fresh objects from them; the trees are never written to.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class SceneFile : public Asset {
public:
    SceneFile(nlohmann::json roots, std::string source)
        : roots_(std::move(roots)), source_(std::move(source)) {}
    // Parses scene text; none, with an error, when it is not an object with a "roots" list of valid
    // templates. Errors in the text name `origin` (the file); errors in a tree name `source` (the
    // resource path) and the place.
    static std::shared_ptr<SceneFile> Parse(const std::string& text, const std::string& origin,
                                            const std::string& source);

    // The root trees in order, each valid as a template.
    const nlohmann::json& roots() const { return roots_; }
    const std::string& source() const { return source_; }

private:
    nlohmann::json roots_;
    std::string source_;
};

}  // namespace engine
