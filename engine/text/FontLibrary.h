#pragma once
// Owns FreeType and every face loaded; answers the face chain for a font name and style. Faces load on
// first use and stay for the process; a file that fails to load is reported once and skipped. A chain
// starts with the asked-for family and the default sans; the other scripts' fallbacks join it, in
// their order, when a text first needs a character neither has (their CJK collections are large).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/text/FontChain.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontFile.h"

namespace engine::text {

class FontLibrary {
public:
    static FontLibrary& inst();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Empty when no font at all is installed (reported once).
    const FontChain& Chain(std::string_view fontName, bool bold, bool italic);
    // Adds the next fallback not yet in `chain` (one that Chain answered); false when none is left.
    bool Extend(const FontChain& chain);

private:
    FontLibrary();
    const FontFace* Face(const FontFile& file);
    // The face for the style from one family, with what must be synthesised; none if the family has no files.
    bool Choose(const FontFamily& family, bool bold, bool italic, FaceChoice& out);
    // The chains with fallbacks still to join: the style they are chosen in and the next one's place.
    struct Pending {
        FontChain* chain;
        bool bold, italic;
        size_t next;
    };
    // Joins the next fallback to its chain when found and not in it yet; false when none is left.
    bool JoinNext(Pending& pending);

    FT_LibraryRec_* ft_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;  // by path + family; null: failed
    std::map<std::tuple<std::string, bool, bool>, FontChain, std::less<>> chains_;
    // By chain: those with fallbacks still to join.
    std::map<const FontChain*, Pending> pending_;
    int catalogGeneration_ = 0;  // of the catalog the chains were built from
    bool reportedNone_ = false;
};

}  // namespace engine::text
