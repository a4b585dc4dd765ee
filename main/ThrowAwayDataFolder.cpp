/*
 * Creates a uniquely named folder and deletes it with its contents on destruction; an empty path_
 * marks a failed creation and leaves the destructor nothing to remove.
 */
#include "main/ThrowAwayDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace wreckcrew {

ThrowAwayDataFolder::ThrowAwayDataFolder(const char* purpose, std::string& error) {
    std::error_code ec;
    const std::string name = std::string("wreckcrew-") + purpose + "-XXXXXX";
    std::string pattern = (std::filesystem::temp_directory_path(ec) / name).string();
    if (ec) {
        error = ec.message();
        return;
    }
    // mkdtemp replaces the X's in the buffer it is given, so pattern holds the real name only
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        error = pattern + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

ThrowAwayDataFolder::~ThrowAwayDataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace wreckcrew
