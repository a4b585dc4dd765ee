// Every language's translation files: the code texts complete, with the markup and placeholders of their
// source and in their own language; the package texts in the toolkit's format; all drawable with the
// language's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Resources.h"
#include "engine/gui/UIConfig.h"
#include "engine/gui/UiTestSupport.h"
#include "engine/platform/Languages.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/MissingGlyphs.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "ui/localisation/CustomFontConfig.h"
#include "ui/localisation/GameText.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueModel.h"

namespace ui::test {
namespace {

// Collects the bracket tags and numbered placeholders of a text. Sorting lets a translation change
// their order, while a lost, added or altered one still shows, since duplicates are kept.
// "[b]{0}[/b]" gives "[/b]", "[b]", "{0}".
std::vector<std::string> Tokens(const std::string& text) {
    static const std::regex token(R"(\[[^\]]*\]|\{[0-9]+\})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    std::sort(out.begin(), out.end());
    return out;
}

// Also true for CJK punctuation and full-width forms, so a full-width comma left in a French text
// is found even without an ideograph. Decode moves i forward, which is why the loop has no step of
// its own.
bool HasHan(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = engine::text::Utf8::Decode(text, i);
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3000 && cp <= 0x303F) ||
            (cp >= 0xFF00 && cp <= 0xFFEF))
            return true;
    }
    return false;
}

// Switches the shared model to the language and leaves it there. The result follows the order of
// kSources, so the same index means the same text in every language. A failed load keeps the
// previous table and would return another language's texts; the warning it logs is what gives it
// away.
std::vector<std::string> Translations(std::string_view code) {
    LangueModel& m = LangueModel::inst();
    m.langueCode = std::string(code);
    m.LoadCodeText();
    std::vector<std::string> out;
    for (std::string_view source : GameText::kSources) out.push_back(m.TransCodeText(source));
    return out;
}

TEST(TranslationFiles, EveryLanguageTranslatesEveryCodeText) {
    // Starts before the first load, so that a warning from any of the files ends up as a failure
    // at the bottom of the test.
    engine::gui::test::LogCapture log;
    const std::vector<std::string> english = Translations(LangueCode::en_US);
    for (const engine::Language& language : engine::kLanguages) {
        const std::string_view code = language.code;
        const std::vector<std::string> texts = Translations(code);
        // The sources' own language: some texts are the same in both scripts.
        const bool chinese = language.han && (language.hanForms == engine::text::HanForms::Simplified ||
                                              language.hanForms == engine::text::HanForms::Traditional);
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string source(GameText::kSources[i]);
            const std::string& t = texts[i];
            SCOPED_TRACE(std::string(code) + ": " + source);
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(Tokens(t), Tokens(source));
            // An untranslated text comes back as its source, so equality means a missing entry.
            // UI_0 is exempt because its source is already the Latin "LEVEL ", which a translation
            // may rightly repeat.
            if (!chinese && source != GameText::Source::UI_0) {
                EXPECT_NE(t, source);
            }
            // Catches English text left standing in another language's file.
            if (code != LangueCode::en_US) {
                EXPECT_NE(t, english[i]);
            }
            if (!language.han) {
                EXPECT_FALSE(HasHan(t));
            }
            if (language.fullWidthPunctuation) {  // the markup keeps its own
                static const std::regex markup(R"(\[[^\]]*\])");
                // Removes the tags first, so "[size=20]好！" is judged as "好！" and passes, while
                // "好!" with the ASCII mark fails.
                EXPECT_EQ(std::regex_replace(t, markup, "").find_first_of("?!,:;"), std::string::npos) << t;
            }
        }
        // Relies on the caption being at position 6 of kSources, so reordering that list means
        // changing this index.
        EXPECT_EQ(texts[6].back(), ' ') << code;  // the level caption keeps its blank before the number
    }
    for (const auto& line : log.lines) ADD_FAILURE() << line.text;
}

TEST(TranslationFiles, EveryFileBelongsToALanguageOfTheTable) {
    std::set<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::FileRoots::ResourcePath() / "Langue"))
        files.insert(entry.path().filename().string());
    // Each expected name is struck off the set, and erase returns 0 when the file was not there.
    // Whatever is left afterwards has no language.
    for (const engine::Language& language : engine::kLanguages)
        for (const char* kind : {"_code.xml", "_ui.xml"})
            EXPECT_EQ(files.erase(std::string(language.code) + kind), 1u)
                << language.code << kind << " is missing";
    for (const std::string& file : files) ADD_FAILURE() << file << " belongs to no row of engine::kLanguages";
}

TEST(TranslationFiles, EveryPackageTextFileIsTheToolkitsTranslationXml) {
    for (std::string_view code : LangueCode::kLangues) {
        // A fresh capture for each language ties every logged line to the code being loaded.
        engine::gui::test::LogCapture log;
        LangueModel::inst().langueCode = std::string(code);
        LangueModel::inst().LoadUIText();
        for (const auto& line : log.lines) ADD_FAILURE() << code << ": " << line.text;
    }
}

TEST(TranslationFiles, EveryTextIsDrawnWithoutAMissingGlyph) {
    // Without fonts every character would count as missing, so the check would say nothing about
    // the texts.
    if (engine::text::FontLibrary::inst().Chain("", false, false).empty())
        GTEST_SKIP() << "no fonts installed";
    for (std::string_view code : LangueCode::kLangues) {
        LangueModel::inst().langueCode = std::string(code);
        // Needs langueCode set beforehand, as it takes no argument. It comes before the layouts
        // because they use the default font.
        CustomFontConfig::ValidateFontByLangCode();
        // The count is shared and adds up, so it starts again for each language.
        engine::text::MissingGlyphs::Reset();
        std::vector<std::string> texts = Translations(code);
        const auto ui = engine::Resources::LoadText("Langue/" + std::string(code) + "_ui");
        pugi::xml_document doc;
        if (ui && doc.load_string(ui->c_str()))
            for (const pugi::xml_node e : doc.document_element().children("string"))
                texts.push_back(e.child_value());
        // Translations returns exactly one text per source, so a larger total proves that package
        // texts were added. An absent or unparsable file fails here instead of passing unnoticed.
        EXPECT_GT(texts.size(), std::size(GameText::kSources)) << code << ": no package texts read";
        for (const std::string& t : texts) {
            engine::text::TextSpan span;
            span.text = t;
            span.format.font = engine::gui::UIConfig::inst().defaultFont;
            engine::text::LayoutOptions o;
            o.base = span.format;
            // The layout itself is dropped; building it is what records the missing glyphs.
            engine::text::TextLayout::Build({span}, o);
        }
        EXPECT_EQ(engine::text::MissingGlyphs::count(), 0u) << code;
    }
}

}  // namespace
}  // namespace ui::test
