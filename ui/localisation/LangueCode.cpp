/*
 * Looks a code up in the engine's language table; an unknown code counts as not right-to-left.
 */
#include "ui/localisation/LangueCode.h"

namespace ui {

bool LangueCode::IsRightToLeft(std::string_view code) {
    const engine::Language* language = engine::FindLanguage(code);
    return language && language->rightToLeft;
}

std::string LangueCode::Code2Iso(std::string_view code) {
    const engine::Language* language = engine::FindLanguage(code);
    // Falls back to the given code when the row is absent or its iso is empty.
    return std::string(language && !language->iso.empty() ? language->iso : code);
}

}  // namespace ui
