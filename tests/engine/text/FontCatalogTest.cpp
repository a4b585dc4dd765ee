/*
 * Compares the faces FontCatalog picks with the font files found on the machine. DebianFonts()
 * maps file names to paths, and each case walks its preferred names to the first one installed,
 * which the catalog must also have chosen. Cases with none of their fonts installed are passed
 * over, so how much is checked depends on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/text/FontCatalog.h"

using engine::text::FontCatalog;
using engine::text::FontFamily;
using engine::text::FontFile;

namespace {
// Debian's font files by name, as the fonts-noto packages lay them out.
std::map<std::string, std::filesystem::path> DebianFonts() {
    std::map<std::string, std::filesystem::path> files;
    std::error_code ec;
    // With an error code instead of exceptions, a missing font directory simply gives an empty
    // map. When a file name occurs twice, emplace keeps the path met first.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        files.emplace(it->path().filename().string(), it->path());
    return files;
}
}  // namespace

// Fontconfig finds the faces by family and style; the order in which they are preferred is the game's.
TEST(FontCatalog, FindsTheNotoFacesInTheGamesOrderOfPreference) {
    const auto installed = DebianFonts();
    struct Case {
        const char* font;
        const std::optional<FontFile> FontFamily::*style;
        std::vector<std::string> preferred;
    };
    const std::vector<std::string> heavy = {"NotoSans-Black.ttf",       "NotoSansDisplay-Black.ttf",
                                            "NotoSans-ExtraBold.ttf",   "NotoSansDisplay-ExtraBold.ttf",
                                            "NotoSansDisplay-Bold.ttf", "NotoSans-Bold.ttf"};
    int checked = 0;
    for (const Case& c :
         {Case{"", &FontFamily::regular, {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}},
          Case{"", &FontFamily::boldItalic, {"NotoSans-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf"}},
          Case{"impact", &FontFamily::regular, heavy},
          Case{"impact", &FontFamily::italic, {"NotoSansDisplay-BoldItalic.ttf", "NotoSans-BoldItalic.ttf"}},
          Case{"th", &FontFamily::bold, {"NotoSansThai-Bold.ttf"}},
          Case{"arabic", &FontFamily::regular, {"NotoSansArabic-Regular.ttf"}},
          Case{"cjk", &FontFamily::regular, {"NotoSansCJK-Regular.ttc"}}}) {
        std::string expected;
        for (const std::string& name : c.preferred)
            if (installed.count(name)) {
                // If only the last two names of heavy are installed, NotoSansDisplay-Bold.ttf is
                // expected, as it comes before NotoSans-Bold.ttf.
                expected = name;
                break;
            }
        if (expected.empty()) continue;  // none of them installed here
        const std::optional<FontFile>& found = FontCatalog::inst().Family(c.font).*c.style;
        ASSERT_TRUE(found.has_value()) << c.font << " " << expected;
        EXPECT_EQ(found->path.filename().string(), expected) << c.font;
        EXPECT_TRUE(std::filesystem::is_regular_file(found->path)) << found->path;
        ++checked;
    }
    // With nothing compared the test would otherwise pass without having checked anything.
    if (checked == 0) GTEST_SKIP() << "no Noto font is installed";
    // The collection's face is picked by its family name.
    if (installed.count("NotoSansCJK-Regular.ttc")) {
        // A .ttc file can hold several faces, so the file name alone can't show that the right one
        // was chosen. The cjk case above has already asserted that regular has a value.
        EXPECT_EQ(FontCatalog::inst().Family("cjk").regular->family, "Noto Sans CJK SC");
    }
}
