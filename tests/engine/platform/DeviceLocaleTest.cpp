/*
 * Checks how a device's locale name is matched to a row of the language table. Parse gets names in
 * POSIX and BCP 47 spelling, then each entry of kLanguages in several spellings, and Named
 * flattens each answer to a short string so that a mismatch can be read. The last test goes
 * through the process environment instead, so it first clears the four variables that could
 * otherwise decide the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DeviceLocale.h"

namespace engine::test {
namespace {

// "zh_TW", "zh_TW (unspecified)", or "none": what a device language names, readable in a failure.
std::string Named(const SystemLanguage& device) {
    if (!device.language) return "none";
    return std::string(device.language->code) + (device.unspecified ? " (unspecified)" : "");
}

// Extraction with >> skips runs of whitespace, so a blank field gives an empty vector, which the
// table test below reports as a failure.
std::vector<std::string> Locales(const Language& language) {
    std::istringstream in{std::string(language.locales)};
    std::vector<std::string> out;
    for (std::string entry; in >> entry;) out.push_back(entry);
    return out;
}

TEST(DeviceLocale, ParsesPosixAndBcp47Names) {
    struct Case {
        const char* name;
        const char* language;
    };
    // Case does not matter (PT-pt), and a codeset after the dot or a modifier after @ is ignored.
    // The region decides only for Chinese here: pt_BR and PT-pt are both pt, while zh_HK and zh_SG
    // differ.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh_CN"},
        {"zh_SG", "zh_CN"},
        {"zh-Hans", "zh_CN"},
        {"zh_TW.UTF-8", "zh_TW"},
        {"zh_HK", "zh_TW"},
        {"zh-Hant", "zh_TW"},
        {"zh-Hans-HK", "zh_CN"},  // the script wins over the region
        {"zh", "zh_TW (unspecified)"},
        {"zh.UTF-8", "zh_TW (unspecified)"},
        {"zh_US", "zh_TW (unspecified)"},
        {"de_DE@euro", "de"},
        {"en_US.UTF-8", "en_US"},
        {"pt_BR", "pt"},
        {"PT-pt", "pt"},
        {"th_TH.UTF-8", "th"},
        {"ar_EG", "ar"},
        {"uk_UA", "uk"},
        {"ms_MY", "ms"},
        {"in_ID", "id"},
        {"sv_SE", "none"},
        {"", "none"},
        {"_", "none"},
        {"@", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(Named(DeviceLocale::Parse(c.name)), c.language) << c.name;
}

TEST(DeviceLocale, EveryLocaleOfTheTableNamesItsRow) {
    std::set<std::string> seen;
    for (const Language& language : kLanguages) {
        const std::vector<std::string> entries = Locales(language);
        EXPECT_FALSE(entries.empty()) << language.code << ": no device selects it";
        for (const std::string& entry : entries) {
            SCOPED_TRACE(std::string(language.code) + ": " + entry);
            // insert reports false when the entry is already there, so a locale claimed twice
            // fails at the second claim.
            EXPECT_TRUE(seen.insert(entry).second) << "named by two rows";
            // Without a dash, find returns npos and substr keeps the whole entry, so a bare entry
            // equals its own subtag.
            const std::string subtag = entry.substr(0, entry.find('-'));
            // A bare subtag other rows qualify is the one for a locale that tells them not apart.
            bool qualified = false;
            for (const Language& other : kLanguages)
                for (const std::string& e : Locales(other))
                    qualified = qualified || e.starts_with(subtag + "-");
            const std::string expected =
                std::string(language.code) + (entry == subtag && qualified ? " (unspecified)" : "");
            std::string posix = entry;
            // Only the first dash changes: zh-TW would become zh_TW, and a bare entry stays as it
            // is.
            if (const size_t dash = posix.find('-'); dash != std::string::npos) posix[dash] = '_';
            for (const std::string& name : {entry, posix + ".UTF-8", posix + "@euro"})
                EXPECT_EQ(Named(DeviceLocale::Parse(name)), expected) << name;
        }
    }
}

TEST(DeviceLocale, ReadsTheVariablesInTheCLibrarysOrder) {
    // The variables are then set from the weakest to the strongest, so each new value has to win
    // over those already present.
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    EXPECT_EQ(DeviceLocale::LocaleName(), "");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Named(DeviceLocale::systemLanguage()), "fr");
    setenv("LC_MESSAGES", "ja_JP", 1);
    EXPECT_EQ(Named(DeviceLocale::systemLanguage()), "ja");
    setenv("LC_ALL", "C.UTF-8", 1);  // a neutral locale is no language, and stops the search
    EXPECT_EQ(Named(DeviceLocale::systemLanguage()), "none");
    setenv("LC_ALL", "ko_KR", 1);
    EXPECT_EQ(Named(DeviceLocale::systemLanguage()), "ko");
    setenv("LANGUAGE", ":C:zh_TW:en", 1);  // the first real entry of the list
    EXPECT_EQ(DeviceLocale::LocaleName(), "zh_TW");
    // An empty LANGUAGE counts as unset, so the search falls back to LC_ALL, which still holds
    // ko_KR.
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(Named(DeviceLocale::systemLanguage()), "ko");
}

}  // namespace
}  // namespace engine::test
