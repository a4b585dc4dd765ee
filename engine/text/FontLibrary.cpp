/*
 * Resolves a font name and style to an ordered list of loaded faces. Chain gets the files from
 * FontCatalog, Choose picks the nearest style in each family and Face opens the file; faces and
 * chains are cached separately. Chains point into faces_, which is emptied only at destruction, so
 * dropping the chains after a catalog change keeps the faces for reuse.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/FontCatalog.h"

namespace engine::text {

FontLibrary& FontLibrary::inst() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&ft_) != 0) {
        ft_ = nullptr;
        Log::Error("FreeType could not start: no text will be drawn");
    }
}

FontLibrary::~FontLibrary() {
    // Must come before FreeType shuts down, because that frees its remaining faces itself and the
    // destructors would then free them again.
    faces_.clear();
    if (ft_) FT_Done_FreeType(ft_);
}

const FontFace* FontLibrary::Face(const FontFile& file) {
    // One collection file can serve several families, so the path alone does not identify a face.
    const std::string key = file.path.string() + "#" + file.family;
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<FontFace> face = ft_ ? FontFace::Load(ft_, file, &error) : nullptr;
    if (!face && ft_) Log::Warning("Font skipped: ", error);
    return faces_.emplace(key, std::move(face)).first->second.get();
}

bool FontLibrary::Choose(const FontFamily& family, bool bold, bool italic, FaceChoice& out) {
    struct Option {
        const std::optional<FontFile>& file;
        bool embolden, oblique;
    };
    // Nearest style first: the exact one, then one that needs the fewest synthetic changes.
    const Option options[] = {
        {bold ? (italic ? family.boldItalic : family.bold) : (italic ? family.italic : family.regular), false,
         false},
        {bold ? family.bold : family.regular, false, italic},
        {italic ? family.italic : family.regular, bold, false},
        {family.regular, bold, italic},
    };
    // For bold italic with only regular and bold files, the first option is empty and the second
    // gives the bold face, slanted.
    for (const Option& o : options) {
        if (!o.file) continue;
        if (const FontFace* f = Face(*o.file)) {
            out = {f, o.embolden, o.oblique};
            return true;
        }
    }
    return false;
}

const FontChain& FontLibrary::Chain(std::string_view fontName, bool bold, bool italic) {
    FontCatalog& catalog = FontCatalog::inst();
    // The Han forms are not part of the key, so an old chain would otherwise still be found.
    if (catalog.generation() != catalogGeneration_) {
        catalogGeneration_ = catalog.generation();
        chains_.clear();
    }
    auto key = std::make_tuple(std::string(fontName), bold, italic);
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;
    FontChain chain;
    FaceChoice c;
    const FontFamily& family = catalog.Family(fontName);
    if (Choose(family, bold, italic, c)) chain.push_back(c);
    for (const FontFamily& f : catalog.Fallbacks()) {
        // A face already in the chain is not added again, even with other synthetic changes. This
        // happens for the default name, whose family is also the first fallback.
        if (Choose(f, bold || family.heavy, italic, c) &&
            std::none_of(chain.begin(), chain.end(), [&](const FaceChoice& e) { return e.face == c.face; }))
            chain.push_back(c);
    }
    if (chain.empty() && !reportedNone_) {
        reportedNone_ = true;
        Log::Error("No font files found (install fonts-noto-core and fonts-noto-cjk): texts stay empty");
    }
    return chains_.emplace(std::move(key), std::move(chain)).first->second;
}

}  // namespace engine::text
