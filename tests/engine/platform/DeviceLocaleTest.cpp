#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DeviceLocale.h"

namespace engine::test {
namespace {

using L = SystemLanguage;

TEST(DeviceLocale, ParsesPosixAndBcp47Names) {
    struct Case {
        const char* name;
        L language;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-Hant", L::ChineseTraditional},
        {"zh-Hans-HK", L::ChineseSimplified},  // the script wins over the region
        {"zh", L::Chinese},
        {"zh.UTF-8", L::Chinese},
        {"de_DE@euro", L::German},
        {"en_US.UTF-8", L::English},
        {"pt_BR", L::Portuguese},
        {"PT-pt", L::Portuguese},
        {"th_TH.UTF-8", L::Thai},
        {"ar_EG", L::Arabic},
        {"uk_UA", L::Ukrainian},
        {"ms_MY", L::Malay},
        {"in_ID", L::Indonesian},
        {"sv_SE", L::Unknown},
        {"", L::Unknown},
        {"_", L::Unknown},
        {"@", L::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceLocale::Parse(c.name), c.language) << c.name;
}

TEST(DeviceLocale, ReadsTheVariablesInTheCLibrarysOrder) {
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    EXPECT_EQ(DeviceLocale::LocaleName(), "");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::systemLanguage(), L::French);
    setenv("LC_MESSAGES", "ja_JP", 1);
    EXPECT_EQ(DeviceLocale::systemLanguage(), L::Japanese);
    setenv("LC_ALL", "C.UTF-8", 1);  // a neutral locale is no language, and stops the search
    EXPECT_EQ(DeviceLocale::systemLanguage(), L::Unknown);
    setenv("LC_ALL", "ko_KR", 1);
    EXPECT_EQ(DeviceLocale::systemLanguage(), L::Korean);
    setenv("LANGUAGE", ":C:zh_TW:en", 1);  // the first real entry of the list
    EXPECT_EQ(DeviceLocale::LocaleName(), "zh_TW");
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(DeviceLocale::systemLanguage(), L::Korean);
}

}  // namespace
}  // namespace engine::test
