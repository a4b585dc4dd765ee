/*
 * Turns a font name into font files on disk, using a fixed list of faces for each name. Building
 * the catalog touches no fonts: the index of the game's folder and the fontconfig configuration
 * are both made at the first lookup. A family is resolved once per name and kept, even when
 * nothing was found for it. Changing the Han forms drops what depended on them and raises the
 * generation, by which holders of derived data can tell that it is stale.
 */
#include "engine/text/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <system_error>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"

namespace engine::text {

FontCatalog& FontCatalog::inst() {
    static FontCatalog catalog;
    return catalog;
}

FontCatalog::FontCatalog() : gameFonts_(FileRoots::ResourcePath() / "Fonts") {}

FontCatalog::~FontCatalog() {
    if (fontconfig_) FcConfigDestroy(fontconfig_);
}

void FontCatalog::IndexGameFonts() {
    // Set before the work, so a missing folder or a fontconfig that does not load is not tried
    // again at each lookup.
    indexed_ = true;
    std::error_code ec;
    // With the error code a missing folder does not throw: the loop just never runs. A failing
    // step ends the walk and keeps the files indexed so far.
    for (auto it = std::filesystem::recursive_directory_iterator(gameFonts_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The first path met for a file name stays, so if two subfolders hold the same name, the
        // unspecified order of the walk decides.
        if (it->is_regular_file(ec)) gameFiles_.try_emplace(it->path().filename().string(), it->path());
    }
    fontconfig_ = FcInitLoadConfigAndFonts();
    if (!fontconfig_) Log::Warning("fontconfig could not be loaded: only the game's own fonts are used");
}

std::optional<std::filesystem::path> FontCatalog::FindInstalled(std::string_view family,
                                                                std::string_view style) {
    // Also the way out when fontconfig failed to load; the game's own files can still be found.
    if (!fontconfig_) return std::nullopt;
    // A string_view need not end in a zero byte, which the C strings given to fontconfig must.
    const std::string familyText(family), styleText(style);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyText.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(styleText.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    // Listing returns only fonts that match the pattern, where fontconfig's matching would put the
    // nearest other font in place of an absent family.
    FcFontSet* fonts = FcFontList(fontconfig_, pattern, objects);
    std::optional<std::filesystem::path> found;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        // Stays 0 when the font has no index entry. The low 16 bits are the face, the bits above a
        // named instance: 0x00001 is accepted, 0x20001 is skipped.
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        // A named instance of a variable font: its file alone does not give that style.
        if ((index >> 16) != 0) continue;
        // The string belongs to the font set, so it is copied into the path before the set is
        // destroyed.
        found = std::filesystem::path(reinterpret_cast<const char*>(file));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<FontFile> FontCatalog::Find(std::initializer_list<Face> faces,
                                          std::string_view collectionFamily) {
    // Must come before both lookups: until then the map is empty and there is no configuration,
    // and both would read as "not found".
    if (!indexed_) IndexGameFonts();
    // Each face is tried in both places before the next one, so an installed "Noto Sans Black"
    // wins over a NotoSans-Bold.ttf in the game's folder.
    for (const Face& f : faces) {
        if (auto it = gameFiles_.find(f.file); it != gameFiles_.end())
            return FontFile{it->second, std::string(collectionFamily)};
        if (auto path = FindInstalled(f.family, f.style))
            return FontFile{*path, std::string(collectionFamily)};
    }
    return std::nullopt;
}

FontFamily FontCatalog::BuiltIn(std::string_view name) {
    FontFamily f;
    if (name == "th") {
        f.regular = Find({{"NotoSansThai-Regular.ttf", "Noto Sans Thai", "Regular"}});
        f.bold = Find({{"NotoSansThai-Bold.ttf", "Noto Sans Thai", "Bold"}});
    } else if (name == "impact") {
        // A heavy display face; the heaviest one installed stands for both weights.
        f.regular = Find({{"NotoSans-Black.ttf", "Noto Sans", "Black"},
                          {"NotoSansDisplay-Black.ttf", "Noto Sans Display", "Black"},
                          {"NotoSans-ExtraBold.ttf", "Noto Sans", "ExtraBold"},
                          {"NotoSansDisplay-ExtraBold.ttf", "Noto Sans Display", "ExtraBold"},
                          {"NotoSansDisplay-Bold.ttf", "Noto Sans Display", "Bold"},
                          {"NotoSans-Bold.ttf", "Noto Sans", "Bold"}});
        // With the bold entry filled, a bold request is an exact match in FontLibrary::Choose,
        // which would otherwise embolden this already heavy face.
        f.bold = f.regular;
        f.italic = Find({{"NotoSansDisplay-BoldItalic.ttf", "Noto Sans Display", "Bold Italic"},
                         {"NotoSans-BoldItalic.ttf", "Noto Sans", "Bold Italic"}});
        f.boldItalic = f.italic;
        f.heavy = true;
    } else if (name == "cjk") {
        // One collection holds every regional form; the face's family name picks one.
        const char* family = "Noto Sans CJK SC";
        if (hanForms_ == HanForms::Traditional) family = "Noto Sans CJK TC";
        if (hanForms_ == HanForms::Japanese) family = "Noto Sans CJK JP";
        if (hanForms_ == HanForms::Korean) family = "Noto Sans CJK KR";
        // The family name serves twice: in the fontconfig query, and in the result, to pick the
        // face when the collection is opened.
        f.regular = Find({{"NotoSansCJK-Regular.ttc", family, "Regular"}}, family);
        f.bold = Find({{"NotoSansCJK-Bold.ttc", family, "Bold"}}, family);
    } else if (name == "arabic") {
        f.regular = Find({{"NotoSansArabic-Regular.ttf", "Noto Sans Arabic", "Regular"}});
        f.bold = Find({{"NotoSansArabic-Bold.ttf", "Noto Sans Arabic", "Bold"}});
    } else {
        // Each style is searched for separately, so regular may come from Noto Sans and bold from
        // DejaVu Sans.
        f.regular = Find(
            {{"NotoSans-Regular.ttf", "Noto Sans", "Regular"}, {"DejaVuSans.ttf", "DejaVu Sans", "Book"}});
        f.bold = Find(
            {{"NotoSans-Bold.ttf", "Noto Sans", "Bold"}, {"DejaVuSans-Bold.ttf", "DejaVu Sans", "Bold"}});
        f.italic = Find({{"NotoSans-Italic.ttf", "Noto Sans", "Italic"},
                         {"DejaVuSans-Oblique.ttf", "DejaVu Sans", "Oblique"}});
        f.boldItalic = Find({{"NotoSans-BoldItalic.ttf", "Noto Sans", "Bold Italic"},
                             {"DejaVuSans-BoldOblique.ttf", "DejaVu Sans", "Bold Oblique"}});
    }
    return f;
}

const FontFamily& FontCatalog::Family(std::string_view name) {
    if (auto it = families_.find(name); it != families_.end()) return it->second;
    // Map entries do not move, so the reference outlives later additions; for "cjk" it ends when
    // SetHanForms erases the entry.
    return families_.emplace(std::string(name), BuiltIn(name)).first->second;
}

void FontCatalog::SetHanForms(HanForms forms) {
    // Setting the same forms again leaves the generation alone, so no chains are rebuilt for
    // nothing.
    if (forms == hanForms_) return;
    hanForms_ = forms;
    families_.erase("cjk");
    fallbacksBuilt_ = false;
    ++generation_;
}

const std::vector<FontFamily>& FontCatalog::Fallbacks() {
    if (!fallbacksBuilt_) {
        fallbacksBuilt_ = true;
        fallbacks_ = {BuiltIn(""), BuiltIn("th"), BuiltIn("arabic"), BuiltIn("cjk")};
    }
    return fallbacks_;
}

}  // namespace engine::text
