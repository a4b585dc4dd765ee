#pragma once
// A fresh data folder for one run, removed with everything in it when the run ends: a bot run that
// nobody asked to keep, or a replay, must not play into the player's saves.
#include <filesystem>
#include <string>

namespace wreckcrew {

class ThrowAwayDataFolder {
public:
    // Makes "wreckcrew-<purpose>-XXXXXX" under the temporary directory; path() is empty when that fails
    // (`error` says why).
    ThrowAwayDataFolder(const char* purpose, std::string& error);
    ~ThrowAwayDataFolder();
    ThrowAwayDataFolder(const ThrowAwayDataFolder&) = delete;
    ThrowAwayDataFolder& operator=(const ThrowAwayDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wreckcrew
