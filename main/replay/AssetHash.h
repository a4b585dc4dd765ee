#pragma once
// A digest of every file the game reads its content from, so that a replay made with other assets is
// known before it plays differently.
#include <filesystem>
#include <string>

namespace wreckcrew {

class AssetHash {
public:
    // SHA-256 in hex over each file's relative path, size and bytes, in path order; empty when the
    // folder cannot be read.
    static std::string Of(const std::filesystem::path& root);
};

}  // namespace wreckcrew
