/*
 * Looks the code up in the engine's language table and copies the row's name into a string the
 * caller owns.
 */
#include "ui/localisation/LangueDef.h"

#include "engine/core/Log.h"
#include "engine/platform/Languages.h"

namespace ui {

std::string LangueDef::GetLangueName(std::string_view langueCode) {
    if (const engine::Language* language = engine::FindLanguage(langueCode))
        return std::string(language->name);
    engine::Log::Error("@LangueDefine un handle langue name: ", langueCode);
    return {};
}

}  // namespace ui
