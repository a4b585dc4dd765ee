#pragma once
// Where the game reads and writes: built-in resources, the read-only streaming assets, the writable data
// folder.
#include <filesystem>
#include <string>

namespace engine {

class FileRoots {
public:
    // Built-in resource root: FindResourcePath() unless set (the --assets option, tests).
    static const std::filesystem::path& ResourcePath();
    // The folder "assets" next to the executable, else where the install puts them relative to it
    // ("../share/wreckcrew").
    static std::filesystem::path FindResourcePath();
    static void SetResourcePath(std::filesystem::path p);
    // Read-only folder shipped with the game.
    static const std::filesystem::path& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path p);
    // Writable folder: $XDG_DATA_HOME/wreckcrew (or ~/.local/share/wreckcrew), or the --data-dir override.
    // Created on first use; empty (and an error logged) when there is none.
    static const std::filesystem::path& PersistentDataPath();
    // The folder PersistentDataPath() will use, without creating it.
    static std::filesystem::path ChosenPersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path p);
    // Empty when neither an absolute XDG_DATA_HOME nor HOME is set.
    static std::filesystem::path DefaultPersistentDataPath();
    // Every root back to what a fresh process finds.
    static void Reset();
};

}  // namespace engine
