#pragma once
// Where the faces of one font name live on disk.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::text {

struct FontFile {
    std::filesystem::path path;
    // In a collection (.ttc), the face whose family name this is; empty: the first face.
    std::string family;
};

struct FontFamily {
    std::optional<FontFile> regular, bold, italic, boldItalic;
    // A display face heavy in every style: the fallbacks for its missing scripts are taken bold.
    bool heavy = false;
};

}  // namespace engine::text
