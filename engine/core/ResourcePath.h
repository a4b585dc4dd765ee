#pragma once
// Maps resource paths ("Prefabs/Workers/DrillWorker") onto files under the built-in resource root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourcePath {
public:
    // True for a relative, slash-separated path that stays inside the root (no "..", no absolute path,
    // no backslash, no empty segment).
    static bool IsSafe(std::string_view path);
    // The file for `path` with one of the extensions (".json", ".prefab", ...), searched in order, or none.
    // Unsafe paths are refused with a warning.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    // Reads a whole file; none when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
