#pragma once
// Owns FreeType and every face loaded; answers the face chain for a font name and style. Faces load on
// first use and stay for the process; a file that fails to load is reported once and skipped.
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

private:
    FontLibrary();
    const FontFace* Face(const FontFile& file);
    // The face for the style from one family, with what must be synthesised; none if the family has no files.
    bool Choose(const FontFamily& family, bool bold, bool italic, FaceChoice& out);

    FT_LibraryRec_* ft_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;  // by path + family; null: failed
    std::map<std::tuple<std::string, bool, bool>, FontChain, std::less<>> chains_;
    int catalogGeneration_ = 0;  // of the catalog the chains were built from
    bool reportedNone_ = false;
};

}  // namespace engine::text
