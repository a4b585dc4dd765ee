#pragma once
// The game's language codes. "default" is a C++ keyword, so its constant is `default_`.
#include <array>
#include <string>
#include <string_view>

namespace ui {

struct LangueCode {
    static constexpr std::string_view default_ = "default";
    static constexpr std::string_view en_US = "en_US";
    static constexpr std::string_view zh_CN = "zh_CN";
    static constexpr std::string_view zh_TW = "zh_TW";
    static constexpr std::string_view pt = "pt";
    static constexpr std::string_view ru = "ru";
    static constexpr std::string_view ja = "ja";
    static constexpr std::string_view es = "es";
    static constexpr std::string_view ko = "ko";
    static constexpr std::string_view id = "id";
    static constexpr std::string_view de = "de";
    static constexpr std::string_view ms = "ms";
    static constexpr std::string_view th = "th";
    static constexpr std::string_view vi = "vi";
    static constexpr std::string_view ar = "ar";
    static constexpr std::string_view it = "it";
    static constexpr std::string_view fr = "fr";
    static constexpr std::string_view tr = "tr";
    static constexpr std::string_view uk = "uk";
    static constexpr std::string_view pl = "pl";
    static constexpr std::string_view nl = "nl";

    // The languages the game is translated into, in declaration order ("default" is none of them).
    static constexpr std::array<std::string_view, 20> kLangues{
        en_US, zh_CN, zh_TW, pt, ru, ja, es, ko, id, de, ms, th, vi, ar, it, fr, tr, uk, pl, nl};

    static bool IsLangue(std::string_view code);
    // Written and read from the right: Arabic.
    static bool IsRightToLeft(std::string_view code) { return code == ar; }
    static std::string Code2Iso(std::string_view code);
};

}  // namespace ui
