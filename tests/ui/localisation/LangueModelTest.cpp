/*
 * Checks how the language model loads code texts and UI strings, and what a lookup returns before
 * a load, after a good one and after a failed one. The fixture points the resource root at the
 * test data. A test then names a language through langueCode and calls a loader, which picks its
 * file by that code. The model, the string source, the preferences and the default font are shared
 * by the whole process, so state set in one test can reach the next one run there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileRoots.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/gui/TranslationSource.h"
#include "engine/gui/UIConfig.h"
#include "engine/gui/UiTestSupport.h"
#include "ui/localisation/GameText.h"
#include "ui/localisation/LangueModel.h"
#include "ui/localisation/LangueTool.h"

namespace ui::test {
namespace {

using engine::LogLevel;
using engine::gui::test::LogCapture;

class LangueModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::FileRoots::ResourcePath();
        engine::FileRoots::SetResourcePath(std::filesystem::path(WRECKCREW_TEST_DATA) / "langue");
    }
    // Undoes the language override, the UI strings and the resource root. The model keeps its
    // langueCode and code table, so a test that needs it untouched must run first in its process.
    void TearDown() override {
        LangueTool::SetLangueOverride("");
        engine::gui::TranslationSource::inst().Clear();
        engine::FileRoots::SetResourcePath(saved_);
    }
    static LangueModel& model() { return LangueModel::inst(); }
    // Sets the code before loading because LoadCodeText takes no argument. Nothing goes through
    // ChangeLangue here, so the stored preference stays as it was.
    static void Load(const char* code) {
        model().langueCode = code;
        model().LoadCodeText();
    }

private:
    std::filesystem::path saved_;
};

TEST_F(LangueModelTest, BeforeInitEveryTextIsItsChineseSource) {
    EXPECT_EQ(model().langueCode, "zh_CN");
    EXPECT_EQ(GameText::UI_0(), "LEVEL ");  // the trailing blank stays
    EXPECT_EQ(GameText::TIPS_1(), "真棒！");
    EXPECT_EQ(GameText::__("任意"), "任意");
    // With no table loaded a lookup gives back its source, so these texts have an empty source.
    for (const std::string& none :
         {GameText::TIPS_4(), GameText::TIPS_15(), GameText::TIPS_38(), GameText::TIPS_55(),
          GameText::TIPS_82(), GameText::STORE_TEXT_4(), GameText::TIME_2(), GameText::NOTIFY_0()})
        EXPECT_EQ(none, "");
}

TEST_F(LangueModelTest, CodeTextEntriesAreLookedUpBySourceText) {
    LogCapture log;
    Load("ok");
    EXPECT_EQ(GameText::TIPS_1(), "Great!");
    EXPECT_EQ(GameText::UI_0(), "NIVEAU ");
    EXPECT_EQ(GameText::_(""), "no original");  // an entry without "original" keys the empty text
    EXPECT_EQ(GameText::TIPS_2(), "first");     // a repeated source keeps its first entry
    EXPECT_EQ(GameText::UI_1(), "重置游戏");    // an entry without text is skipped
    EXPECT_EQ(GameText::TIPS_3(), "Level {0} <unlocked>");
    EXPECT_EQ(GameText::TIPS_0(), "Awesome & more");  // element names are not examined
    EXPECT_EQ(GameText::_("没有这句"), "没有这句");
    EXPECT_EQ(GameText::__("真棒！"), "真棒！");  // template texts have no table
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"不错！\" appears again"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"重置游戏\" has no text"));
}

// The good load comes first so that there is a table to lose. After each failure langueCode
// already names the failing language while lookups still answer from "ok".
TEST_F(LangueModelTest, AMissingOrUnreadableFileKeepsTheCurrentTableWithOneWarning) {
    Load("ok");
    struct Case {
        const char* code;
        const char* warning;
        int lines;  // a missing file: the asset loader's line as well
    };
    for (const Case& c : {Case{"xx", "un find langue code text @xx", 2},
                          Case{"broken", "Langue/broken_code: line 3: not well-formed XML", 1},
                          Case{"empty", "Langue/empty_code: line 1: not well-formed XML", 1}}) {
        LogCapture log;
        Load(c.code);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.code;
        EXPECT_EQ(static_cast<int>(log.lines.size()), c.lines) << c.code;
        EXPECT_EQ(GameText::TIPS_1(), "Great!") << c.code;
    }
}

TEST_F(LangueModelTest, UiTextBecomesTheToolkitsStringSource) {
    model().langueCode = "ok";
    model().LoadUIText();
    const std::string* title = engine::gui::TranslationSource::inst().Find("itbhc66yj07r3-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(*title, "مرحبا");
    // Capturing starts after the good load, so the count of three below covers the two failing
    // loads alone.
    LogCapture log;
    model().langueCode = "xx";
    model().LoadUIText();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "un find langue ui text @xx"));
    // A file that is not well-formed XML: one line naming it and the place, the strings stay.
    model().langueCode = "broken";
    model().LoadUIText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI strings Langue/broken_ui: line 3: not valid XML"));
    EXPECT_EQ(log.lines.size(),
              3u);  // the loader's line and ours for the missing one, one for the broken one
    // Looks the string up again instead of reusing the earlier pointer, so the check sees what the
    // source holds after both failures.
    title = engine::gui::TranslationSource::inst().Find("itbhc66yj07r3-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(*title, "مرحبا");
}

TEST_F(LangueModelTest, InitFollowsTheDeviceAndPicksTheFont) {
    struct Case {
        const char* code;
        const char* iso;
        const char* font;
    };
    engine::PlayerPrefs::SetString(std::string(LangueModel::PREFS_KEY_LANGUE), "de");  // not read back
    for (const Case& c : {Case{"th", "th", "th"}, Case{"ja", "ja_JP", "impact"},
                          Case{"pt", "pt_BR", "impact"}, Case{"ar", "ar", "impact"}}) {
        // The override stands in for the device language and must be set before Init. For "pt" the
        // round ends with langueCode "pt", isoCode "pt_BR" and the font "impact".
        LangueTool::SetLangueOverride(c.code);
        model().Init();
        EXPECT_EQ(model().langueCode, c.code);
        EXPECT_EQ(model().isoCode, c.iso);
        EXPECT_EQ(engine::gui::UIConfig::inst().defaultFont, c.font) << c.code;
    }
}

TEST_F(LangueModelTest, ChangeLangueStoresTheChoiceWithoutReloading) {
    Load("ok");
    model().ChangeLangue("fr");
    EXPECT_EQ(model().langueCode, "fr");
    EXPECT_EQ(engine::PlayerPrefs::GetString("langue_code"), "fr");
    // The table from "ok" still answers, since changing the language calls no loader.
    EXPECT_EQ(GameText::TIPS_1(), "Great!");
}

}  // namespace
}  // namespace ui::test
