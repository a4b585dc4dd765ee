/*
 * Resolves font names to files in two lazy stages: the first search indexes the font folders by
 * file name, and each family is then picked from fixed lists of candidate names and cached. The
 * fallback families are built separately, on first request, and kept as their own list. Changing
 * the Han forms drops what depends on them and raises the generation, by which holders of older
 * results can tell that they are out of date.
 */
#include "engine/text/FontCatalog.h"

#include <system_error>

#include "engine/core/FileRoots.h"

namespace engine::text {

FontCatalog& FontCatalog::inst() {
    static FontCatalog catalog;
    return catalog;
}

FontCatalog::FontCatalog() : roots_{FileRoots::ResourcePath() / "Fonts", "/usr/share/fonts"} {}

void FontCatalog::IndexRoots() {
    indexed_ = true;
    // try_emplace keeps the first path found for a file name, so the order of the roots decides: a
    // font in the game's folder hides a system font of the same name.
    for (const auto& root : roots_) {
        std::error_code ec;
        // A folder that is missing or cannot be opened sets the error code, and its loop ends
        // without an exception.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) files_.try_emplace(it->path().filename().string(), it->path());
        }
    }
}

std::optional<FontFile> FontCatalog::FindFile(std::initializer_list<std::string_view> fileNames,
                                              std::string_view family) {
    // The disk is scanned once; fonts installed later are not noticed.
    if (!indexed_) IndexRoots();
    // Candidates are in order of preference, and that order outranks the folder: an earlier name
    // under /usr/share/fonts beats a later one in the game's folder.
    for (std::string_view n : fileNames) {
        auto it = files_.find(n);
        if (it != files_.end()) return FontFile{it->second, std::string(family)};
    }
    return std::nullopt;
}

FontFamily FontCatalog::BuiltIn(std::string_view name) {
    FontFamily f;
    if (name == "th") {
        f.regular = FindFile({"NotoSansThai-Regular.ttf", "NotoSansThai-Regular.otf"});
        f.bold = FindFile({"NotoSansThai-Bold.ttf", "NotoSansThai-Bold.otf"});
    } else if (name == "impact") {
        // A heavy display face; the heaviest one installed stands for both weights.
        f.regular = FindFile({"NotoSans-Black.ttf", "NotoSansDisplay-Black.ttf", "NotoSans-ExtraBold.ttf",
                              "NotoSansDisplay-ExtraBold.ttf", "NotoSansDisplay-Bold.ttf", "NotoSans-Bold.ttf"});
        f.bold = f.regular;
        f.italic = FindFile({"NotoSansDisplay-BoldItalic.ttf", "NotoSans-BoldItalic.ttf"});
        f.boldItalic = f.italic;
        f.heavy = true;
    } else if (name == "cjk") {
        // One collection holds every regional form; the face's family name picks one.
        const char* family = "Noto Sans CJK SC";
        if (hanForms_ == HanForms::Traditional) family = "Noto Sans CJK TC";
        if (hanForms_ == HanForms::Japanese) family = "Noto Sans CJK JP";
        if (hanForms_ == HanForms::Korean) family = "Noto Sans CJK KR";
        f.regular = FindFile({"NotoSansCJK-Regular.ttc"}, family);
        f.bold = FindFile({"NotoSansCJK-Bold.ttc"}, family);
    } else if (name == "arabic") {
        f.regular = FindFile({"NotoSansArabic-Regular.ttf"});
        f.bold = FindFile({"NotoSansArabic-Bold.ttf"});
    } else {
        f.regular = FindFile({"NotoSans-Regular.ttf", "DejaVuSans.ttf"});
        f.bold = FindFile({"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"});
        f.italic = FindFile({"NotoSans-Italic.ttf", "DejaVuSans-Oblique.ttf"});
        f.boldItalic = FindFile({"NotoSans-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf"});
    }
    return f;
}

const FontFamily& FontCatalog::Family(std::string_view name) {
    // Unknown names are cached too, each with its own copy of the default family. Map entries do
    // not move, so a returned reference survives later additions, but the "cjk" one ends when
    // SetHanForms changes the forms.
    if (auto it = families_.find(name); it != families_.end()) return it->second;
    return families_.emplace(std::string(name), BuiltIn(name)).first->second;
}

void FontCatalog::SetHanForms(HanForms forms) {
    if (forms == hanForms_) return;
    hanForms_ = forms;
    // No other family reads hanForms_, so the rest of the cache and the file index stay.
    families_.erase("cjk");
    fallbacksBuilt_ = false;
    ++generation_;
}

const std::vector<FontFamily>& FontCatalog::Fallbacks() {
    if (!fallbacksBuilt_) {
        fallbacksBuilt_ = true;
        // The list is refilled in place, so a reference obtained earlier shows the new families
        // after the next call that rebuilds it.
        fallbacks_ = {BuiltIn(""), BuiltIn("th"), BuiltIn("arabic"), BuiltIn("cjk")};
    }
    return fallbacks_;
}

}  // namespace engine::text
