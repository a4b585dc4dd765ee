#pragma once
// Where the game reads and writes: built-in resources, the read-only streaming assets, the writable data folder.
#include <filesystem>
#include <string>

namespace engine {

class FileRoots {
public:
    // Built-in resource root: FindResourcePath() unless set (the --assets option, tests).
    static const std::filesystem::path& ResourcePath();
    // The assets next to the executable ("assets"), else under its install prefix ("share/wreckcrew"),
    // else those of the source tree the game was built from.
    static std::filesystem::path FindResourcePath();
    static void SetResourcePath(std::filesystem::path p);
    // Read-only folder shipped with the game.
    static const std::filesystem::path& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path p);
    // Writable folder: $XDG_DATA_HOME/wreckcrew (or ~/.local/share/wreckcrew), or the --data-dir override.
    // Created on first use.
    static const std::filesystem::path& PersistentDataPath();
    // The folder PersistentDataPath() will use, without creating it.
    static std::filesystem::path ChosenPersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path p);
    static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
