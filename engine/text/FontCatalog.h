#pragma once
// Maps the font names that texts ask for ("th", "impact", or none) onto the installed Noto fonts,
// found by file name under the game's "Fonts" resource folder first, then /usr/share/fonts. Any other
// name gets the default sans.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFile.h"
#include "engine/text/HanForms.h"

namespace engine::text {

class FontCatalog {
public:
    static FontCatalog& inst();

    // The family for a font name; never null, but its files may all be missing when no font is installed.
    const FontFamily& Family(std::string_view name);
    // Families tried, in order, for characters the asked-for family lacks (Latin, Thai, Arabic, CJK).
    const std::vector<FontFamily>& Fallbacks();
    // The regional forms the CJK fallback draws Han characters in (simplified until set). Chains built
    // before a change are rebuilt: `generation` counts the changes.
    void SetHanForms(HanForms forms);
    int generation() const { return generation_; }

private:
    FontCatalog();
    std::optional<FontFile> FindFile(std::initializer_list<std::string_view> fileNames,
                                     std::string_view family = {});
    void IndexRoots();
    FontFamily BuiltIn(std::string_view name);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;  // file name → first path found
    bool indexed_ = false;
    std::map<std::string, FontFamily, std::less<>> families_;  // found on disk, by name asked
    std::vector<FontFamily> fallbacks_;
    bool fallbacksBuilt_ = false;
    HanForms hanForms_ = HanForms::Simplified;
    int generation_ = 0;
};

}  // namespace engine::text
