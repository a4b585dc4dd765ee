#include "main/ThrowAwayDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace wreckcrew {

ThrowAwayDataFolder::ThrowAwayDataFolder(std::string& error) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "wreckcrew-bot-XXXXXX").string();
    if (ec) {
        error = ec.message();
        return;
    }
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
