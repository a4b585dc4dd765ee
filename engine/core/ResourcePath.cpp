/*
 * Checks a resource path by its text alone, then tries it under the resource root with one
 * extension after another. Find returns the first regular file, so the order of the extensions
 * decides between files of the same name.
 */
#include "engine/core/ResourcePath.h"

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"

namespace engine {

bool ResourcePath::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // Refuses a drive prefix such as "C:", which could replace the root when the paths are joined.
    if (path.size() >= 2 && path[1] == ':') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        // "a//b" is refused for its empty middle segment, "a/../b" for its "..".
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ResourcePath::Find(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) {
        Log::Warning("refused resource path outside the resource root: \"", path, "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = FileRoots::ResourcePath() / std::filesystem::path(std::string(path));
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::filesystem::path f = base;
        // Appends and replaces nothing: "v1.2" with ".json" becomes "v1.2.json".
        f += std::string(ext);
        // With ec given, a file system error does not throw; it reads as no file and the next
        // extension is tried.
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return std::nullopt;
}

std::optional<std::string> ResourcePath::ReadFile(const std::filesystem::path& file) {
    return BoundedFileReader::ReadOrLog(file, BoundedFileReader::kMaxResourceBytes);
}

}  // namespace engine
