#pragma once
// Each language's name in itself, as the language menu shows it: one constant per row of the language
// table (engine/platform/Languages.h).
#include <string_view>

#include "engine/platform/Languages.h"

namespace ui {

struct LangueName {
#define WRECKCREW_LANGUE_NAME(code, ...) \
    static constexpr std::string_view code = engine::FindLanguage(#code)->name;
    ENGINE_LANGUAGES(WRECKCREW_LANGUE_NAME)
#undef WRECKCREW_LANGUE_NAME
};

}  // namespace ui
