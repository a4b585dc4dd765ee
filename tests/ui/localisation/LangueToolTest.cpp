#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueDef.h"
#include "ui/localisation/LangueTool.h"

namespace ui::test {
namespace {

using L = engine::SystemLanguage;

TEST(LangueTool, DeviceLanguageTable) {
    struct Case {
        L language;
        const char* country;  // nullptr: the query fails
        const char* code;
    };
    const Case cases[] = {
        {L::Chinese, "CN", "zh_TW"},
        {L::ChineseTraditional, "TW", "zh_TW"},
        {L::ChineseSimplified, "TW", "zh_CN"},
        {L::French, "MY", "fr"},
        {L::German, "DE", "de"},
        {L::Indonesian, "MY", "id"},
        {L::Japanese, "", "ja"},
        {L::Korean, "", "ko"},
        {L::Portuguese, "", "pt"},
        {L::Russian, "", "ru"},
        {L::Spanish, "", "es"},
        {L::Thai, "", "th"},
        {L::Turkish, "", "tr"},
        {L::Vietnamese, "", "vi"},
        {L::English, "MY", "ms"},
        {L::English, "US", "en_US"},
        {L::English, "my", "en_US"},
        {L::English, nullptr, "en_US"},
        {L::Arabic, "MY", "ms"},
        {L::Arabic, "SA", "en_US"},
        {L::Italian, "IT", "en_US"},
        {L::Ukrainian, "UA", "en_US"},
        {L::Polish, "MY", "ms"},
        {L::Dutch, "NL", "en_US"},
        {L::Malay, "MY", "ms"},
        {L::Malay, "SG", "en_US"},
        {L::Unknown, "MY", "ms"},
        {L::Unknown, "", "en_US"},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const std::string code = LangueTool::LangueFor(c.language, [&]() -> std::string {
            asked = true;
            if (!c.country) throw std::runtime_error("no country");
            return c.country;
        });
        EXPECT_EQ(code, c.code) << static_cast<int>(c.language) << " " << (c.country ? c.country : "(fails)");
        EXPECT_EQ(asked, code == "ms" || code == "en_US")
            << c.code;  // asked only when the language decides nothing
    }
}

TEST(LangueTool, AStandInCodeIsTakenAsItIs) {
    LangueTool::SetLangueOverride("ar");  // an Arabic device would get en_US
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "ar");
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
    for (std::string_view code : LangueCode::kLangues)
        EXPECT_FALSE(LangueDef::GetLangueName(code).empty()) << code;
    std::string logged;
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) logged = text;
    });
    EXPECT_EQ(LangueDef::GetLangueName("default"), "");
    EXPECT_EQ(logged, "@LangueDefine un handle langue name: default");
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(LangueCode::IsLangue("nl"));
    EXPECT_FALSE(LangueCode::IsLangue("default"));
    EXPECT_FALSE(LangueCode::IsLangue("en"));
}

}  // namespace
}  // namespace ui::test
