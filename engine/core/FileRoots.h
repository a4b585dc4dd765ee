#pragma once
// Where the game reads and writes: built-in resources, the read-only streaming assets, the writable data folder.
#include <filesystem>
#include <string>

namespace engine {

class FileRoots {
public:
    // Built-in resource root (assets/). Overridable for tests.
    static const std::filesystem::path& ResourcePath();
    static void SetResourcePath(std::filesystem::path p);
    // Read-only folder shipped with the game.
    static const std::filesystem::path& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path p);
    // Writable folder: $XDG_DATA_HOME/wreckcrew (or ~/.local/share/wreckcrew), or the --data-dir override.
    // Created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path p);
    static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
