#pragma once
// The game's language codes, one constant per row of the language table (engine/platform/Languages.h).
// "default" is a C++ keyword, so its constant is `default_`.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/Languages.h"

namespace ui {

struct LangueCode {
    static constexpr std::string_view default_ = "default";
#define WRECKCREW_LANGUE_CODE(code, ...) static constexpr std::string_view code = #code;
    ENGINE_LANGUAGES(WRECKCREW_LANGUE_CODE)
#undef WRECKCREW_LANGUE_CODE

    // The languages the game is translated into, in the table's order ("default" is none of them).
    static constexpr std::array<std::string_view, engine::kLanguages.size()> kLangues = [] {
        std::array<std::string_view, engine::kLanguages.size()> codes;
        for (size_t i = 0; i < codes.size(); ++i) codes[i] = engine::kLanguages[i].code;
        return codes;
    }();

    static bool IsLangue(std::string_view code) {
        return engine::FindLanguage(code) != nullptr;
    }
    // Written and read from the right, as the table says (Arabic).
    static bool IsRightToLeft(std::string_view code);
    static std::string Code2Iso(std::string_view code);
};

}  // namespace ui
