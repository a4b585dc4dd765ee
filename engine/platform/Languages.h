#pragma once
// The languages the game is translated into, one row each, in the order the game lists them. Every list
// of languages reads this table: the game's codes and names (ui::LangueCode, ui::LangueName,
// ui::LangueDef), the device locales that choose one (DeviceLocale, ui::LangueTool), the fonts and the
// direction (ui::CustomFontConfig, the screens), the country the SDK takes a device language to mean,
// the command line and the tests. Adding a language is a row here and its translation files
// (docs/LOCALISATION.md).
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/text/HanForms.h"

namespace engine {

struct Language {
    // The game's code; the translation files are "Langue/<code>_code" and "Langue/<code>_ui".
    std::string_view code;
    // In itself, as a language menu shows it.
    std::string_view name;
    // The code with the region the stores know it by; empty: the code itself.
    std::string_view iso = {};
    // The device locales that name it, lower case and space separated: a language subtag ("pt", "in"),
    // or one with a script or region where rows share the subtag ("zh-hant", "zh-tw"). Among rows that
    // share one, the row with the bare subtag is the one for a locale that tells them not apart ("zh").
    std::string_view locales = {};
    // A device set to it plays in it; a device in any other language gets Malay in Malaysia and English
    // elsewhere (ui::LangueTool).
    bool followsDevice = false;
    // The country a device in this language is taken to be in when the device names none; for a locale
    // that tells the rows of its subtag not apart, `countryUnspecified`.
    std::string_view country = {};
    std::string_view countryUnspecified = {};
    // Written and read from the right.
    bool rightToLeft = false;
    // The UI toolkit's default font (engine::text::FontCatalog's names), and the regional forms the CJK
    // fallback draws Han characters in.
    std::string_view font = "impact";
    text::HanForms hanForms = text::HanForms::Simplified;
    // Written in Han characters, and with full-width punctuation (the markup keeps its own).
    bool han = false;
    bool fullWidthPunctuation = false;
};

// The rows: the code (a C++ name, so that ui::LangueCode and ui::LangueName have a constant for it), then
// the other fields by name. A table of macro calls, which the formatter cannot lay out stably.
// clang-format off
#define ENGINE_LANGUAGES(ROW)                                                                                     \
    ROW(en_US, .name = "English", .locales = "en")                                                                \
    ROW(zh_CN, .name = "简体中文", .locales = "zh-hans zh-cn zh-sg zh-my", .followsDevice = true,                 \
        .country = "CN", .han = true, .fullWidthPunctuation = true)                                               \
    ROW(zh_TW, .name = "繁體中文", .locales = "zh zh-hant zh-tw zh-hk zh-mo", .followsDevice = true,              \
        .country = "TW", .countryUnspecified = "CN", .hanForms = text::HanForms::Traditional, .han = true,         \
        .fullWidthPunctuation = true)                                                                             \
    ROW(pt, .name = "Português", .iso = "pt_BR", .locales = "pt", .followsDevice = true, .country = "BR")         \
    ROW(ru, .name = "русский язык", .locales = "ru", .followsDevice = true, .country = "RU")                      \
    ROW(ja, .name = "日本語", .iso = "ja_JP", .locales = "ja", .followsDevice = true,                             \
        .hanForms = text::HanForms::Japanese, .han = true, .fullWidthPunctuation = true)                          \
    ROW(es, .name = "Español", .iso = "es_ES", .locales = "es", .followsDevice = true)                            \
    ROW(ko, .name = "한국어", .iso = "ko_KR", .locales = "ko", .followsDevice = true, .country = "KR",            \
        .hanForms = text::HanForms::Korean)                                                                       \
    ROW(id, .name = "Indonesia", .locales = "id in", .followsDevice = true)                                       \
    ROW(de, .name = "Deutsche", .locales = "de", .followsDevice = true)                                           \
    ROW(ms, .name = "Melayu", .locales = "ms")                                                                    \
    ROW(th, .name = "ไทย", .locales = "th", .followsDevice = true, .font = "th")                                  \
    ROW(vi, .name = "Tiếng việt", .locales = "vi", .followsDevice = true)                                         \
    ROW(ar, .name = "العربية", .locales = "ar", .rightToLeft = true)                                              \
    ROW(it, .name = "Italiano", .locales = "it")                                                                  \
    ROW(fr, .name = "Le français", .locales = "fr", .followsDevice = true)                                        \
    ROW(tr, .name = "Türk dili", .locales = "tr", .followsDevice = true)                                          \
    ROW(uk, .name = "Українська", .locales = "uk")                                                                \
    ROW(pl, .name = "Polski", .locales = "pl")                                                                    \
    ROW(nl, .name = "Nederlands", .locales = "nl")
// clang-format on

#define ENGINE_LANGUAGE_ROW(code_, ...) Language{.code = #code_, __VA_ARGS__},
inline constexpr std::array kLanguages{ENGINE_LANGUAGES(ENGINE_LANGUAGE_ROW)};
#undef ENGINE_LANGUAGE_ROW

// The row of a code; nullptr for a code without one ("default" included).
constexpr const Language* FindLanguage(std::string_view code) {
    for (const Language& language : kLanguages)
        if (language.code == code) return &language;
    return nullptr;
}

}  // namespace engine
