/*
 * Display names as compile-time constants, which LangueDef pairs with the language codes.
 */
#pragma once
// Each language's name in itself, as the language menu shows it.
#include <string_view>

namespace ui {

// The constants carry the same names as those in LangueCode, one for each entry of kLangues and
// none for default_. A new language therefore needs a constant here, one in LangueCode with its
// place in kLangues, and a row in LangueDef's table before its name can be found.
struct LangueName {
    static constexpr std::string_view en_US = "English";
    static constexpr std::string_view zh_CN = "简体中文";
    static constexpr std::string_view zh_TW = "繁體中文";
    static constexpr std::string_view pt = "Português";
    static constexpr std::string_view ru = "русский язык";
    static constexpr std::string_view ja = "日本語";
    static constexpr std::string_view es = "Español";
    static constexpr std::string_view ko = "한국어";
    static constexpr std::string_view id = "Indonesia";
    static constexpr std::string_view de = "Deutsche";
    static constexpr std::string_view ms = "Melayu";
    static constexpr std::string_view th = "ไทย";
    static constexpr std::string_view vi = "Tiếng việt";
    static constexpr std::string_view ar = "العربية";
    static constexpr std::string_view it = "Italiano";
    static constexpr std::string_view fr = "Le français";
    static constexpr std::string_view tr = "Türk dili";
    static constexpr std::string_view uk = "Українська";
    static constexpr std::string_view pl = "Polski";
    static constexpr std::string_view nl = "Nederlands";
};

}  // namespace ui
