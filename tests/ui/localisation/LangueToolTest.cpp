/*
 * Pins how a device locale, and where needed a country, becomes one of the game's language codes,
 * and holds the code, name and locale tables to engine::kLanguages. CodeFor runs that choice with
 * a canned country and reports whether the country was asked for. Both the fixed table of cases
 * and the row-by-row comparison go through it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueDef.h"
#include "ui/localisation/LangueName.h"
#include "ui/localisation/LangueTool.h"

namespace ui::test {
namespace {

// The code LangueFor gives the device language of a locale, with a country query that answers `country`
// (nullptr: it throws); `asked` tells whether the query ran.
std::string CodeFor(const char* locale, const char* country, bool& asked) {
    asked = false;
    return LangueTool::LangueFor(engine::DeviceLocale::Parse(locale), [&]() -> std::string {
        // Set before the throw, so a query that fails still counts as asked.
        asked = true;
        if (!country) throw std::runtime_error("no country");
        return country;
    });
}

TEST(LangueTool, DeviceLanguageTable) {
    struct Case {
        const char* locale;
        const char* country;  // nullptr: the query fails
        const char* code;
    };
    // The locale wins over the country: zh_CN with TW stays zh_CN, and fr_FR with MY stays fr.
    // Where the language decides nothing, MY gives ms and other answers give en_US. The match is
    // case-sensitive, so "my" gives en_US, and a failing query ends there too.
    const Case cases[] = {
        {"zh", "CN", "zh_TW"},    {"zh_TW", "TW", "zh_TW"}, {"zh-Hant-HK", "HK", "zh_TW"},
        {"zh_CN", "TW", "zh_CN"}, {"zh_SG", "SG", "zh_CN"}, {"fr_FR", "MY", "fr"},
        {"de_DE", "DE", "de"},    {"id_ID", "MY", "id"},    {"in_ID", "ID", "id"},
        {"ja_JP", "", "ja"},      {"ko_KR", "", "ko"},      {"pt_PT", "", "pt"},
        {"ru_RU", "", "ru"},      {"es_MX", "", "es"},      {"th_TH", "", "th"},
        {"tr_TR", "", "tr"},      {"vi_VN", "", "vi"},      {"en_US", "MY", "ms"},
        {"en_US", "US", "en_US"}, {"en_US", "my", "en_US"}, {"en_GB", nullptr, "en_US"},
        {"ar_SA", "MY", "ms"},    {"ar_SA", "SA", "en_US"}, {"it_IT", "IT", "en_US"},
        {"uk_UA", "UA", "en_US"}, {"pl_PL", "MY", "ms"},    {"nl_NL", "NL", "en_US"},
        {"ms_MY", "MY", "ms"},    {"ms_SG", "SG", "en_US"}, {"sv_SE", "MY", "ms"},
        {"", "", "en_US"},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const std::string code = CodeFor(c.locale, c.country, asked);
        EXPECT_EQ(code, c.code) << c.locale << " " << (c.country ? c.country : "(fails)");
        EXPECT_EQ(asked, code == "ms" || code == "en_US")
            << c.locale;  // asked only when the language decides nothing
    }
}

// Every place that names the languages agrees with the language table.
TEST(LangueCode, EveryRowIsACodeWithItsNameAndDeviceLocales) {
    // Stops the test on a mismatch, because the loop uses one index for both tables and would read
    // past the end of a shorter kLangues.
    ASSERT_EQ(LangueCode::kLangues.size(), engine::kLanguages.size());
    for (size_t i = 0; i < engine::kLanguages.size(); ++i) {
        const engine::Language& row = engine::kLanguages[i];
        const std::string code(row.code);
        SCOPED_TRACE(code);
        // Compares by position, so both tables must also list the languages in the same order.
        EXPECT_EQ(LangueCode::kLangues[i], row.code);
        EXPECT_TRUE(LangueCode::IsLangue(code));
        EXPECT_EQ(LangueDef::GetLangueName(code), row.name);
        EXPECT_FALSE(row.name.empty());
        EXPECT_EQ(LangueCode::IsRightToLeft(code), row.rightToLeft);
        const std::string iso = LangueCode::Code2Iso(code);
        // The ISO code may only add a region: "pt" may become "pt_BR", while "zh_TW" stays itself.
        EXPECT_TRUE(iso == code || iso.starts_with(code + "_")) << iso;
        // A device in one of its locales plays in it exactly when the row follows the device.
        std::istringstream locales{std::string(row.locales)};
        for (std::string locale; locales >> locale;) {
            bool asked = false;
            // The empty country keeps MY from choosing ms, so the locale decides alone. A row that
            // does not follow the device has to end at en_US.
            const std::string chosen = CodeFor(locale.c_str(), "", asked);
            EXPECT_EQ(chosen, row.followsDevice ? code : std::string(LangueCode::en_US)) << locale;
        }
    }
}

TEST(LangueTool, AStandInCodeIsTakenAsItIs) {
    LangueTool::SetLangueOverride("ar");  // an Arabic device would get en_US
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "ar");
    // The override is process-wide, so it is cleared before another test can pick it up.
    LangueTool::SetLangueOverride("");
}

TEST(LangueCode, IsoCodesAndDisplayNames) {
    EXPECT_EQ(LangueCode::Code2Iso("pt"), "pt_BR");
    EXPECT_EQ(LangueCode::Code2Iso("es"), "es_ES");
    EXPECT_EQ(LangueCode::Code2Iso("ja"), "ja_JP");
    EXPECT_EQ(LangueCode::Code2Iso("ko"), "ko_KR");
    EXPECT_EQ(LangueCode::Code2Iso("zh_TW"), "zh_TW");
    EXPECT_EQ(LangueCode::Code2Iso("fr"), "fr");
    EXPECT_EQ(LangueDef::GetLangueName("zh_TW"), "繁體中文");
    EXPECT_EQ(LangueDef::GetLangueName("th"), "ไทย");
    EXPECT_EQ(LangueDef::GetLangueName("de"), "Deutsche");
    EXPECT_EQ(LangueName::th, "ไทย");
    EXPECT_EQ(LangueCode::th, "th");
    EXPECT_EQ(LangueName::zh_CN, LangueDef::GetLangueName(LangueCode::zh_CN));
    std::string logged;
    // The listener writes to the local string by reference, so it has to be removed before this
    // test returns.
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) logged = text;
    });
    EXPECT_EQ(LangueDef::GetLangueName("default"), "");
    EXPECT_EQ(logged, "@LangueDefine un handle langue name: default");
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(LangueCode::IsLangue("nl"));
    EXPECT_FALSE(LangueCode::IsLangue("default"));
    // Only full codes count: English is listed as "en_US", so the bare language is refused.
    EXPECT_FALSE(LangueCode::IsLangue("en"));
}

}  // namespace
}  // namespace ui::test
