#pragma once
// Maps the font names that texts ask for ("th", "impact", or none) onto the Noto fonts: a face is
// taken by file name from the game's "Fonts" resource folder first, else from the fonts fontconfig
// knows (the system's, the user's, a sandbox's) by family and style. Any other name gets the default
// sans.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFile.h"
#include "engine/text/HanForms.h"

struct _FcConfig;

namespace engine::text {

class FontCatalog {
public:
    static FontCatalog& inst();
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // The family for a font name; never null, but its files may all be missing when no font is installed.
    const FontFamily& Family(std::string_view name);
    // Families tried, in order, for characters the asked-for family lacks (Latin, Thai, Arabic, CJK).
    const std::vector<FontFamily>& Fallbacks();
    // The regional forms the CJK fallback draws Han characters in (simplified until set). Chains built
    // before a change are rebuilt: `generation` counts the changes.
    void SetHanForms(HanForms forms);
    int generation() const { return generation_; }

private:
    // One face to look for: its file in the game's folder, its family and style for fontconfig.
    struct Face {
        std::string_view file, family, style;
    };

    FontCatalog();
    // The first of `faces` found; `collectionFamily` picks the face inside a collection file.
    std::optional<FontFile> Find(std::initializer_list<Face> faces, std::string_view collectionFamily = {});
    std::optional<std::filesystem::path> FindInstalled(std::string_view family, std::string_view style);
    void IndexGameFonts();
    FontFamily BuiltIn(std::string_view name);

    std::filesystem::path gameFonts_;
    std::map<std::string, std::filesystem::path, std::less<>> gameFiles_;  // file name → path
    bool indexed_ = false;
    _FcConfig* fontconfig_ = nullptr;
    std::map<std::string, FontFamily, std::less<>> families_;  // found on disk, by name asked
    std::vector<FontFamily> fallbacks_;
    bool fallbacksBuilt_ = false;
    HanForms hanForms_ = HanForms::Simplified;
    int generation_ = 0;
};

}  // namespace engine::text
