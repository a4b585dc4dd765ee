/*
 * Checks codes against the list of translated languages and adds a region to some short codes.
 */
#include "ui/localisation/LangueCode.h"

#include <algorithm>

namespace ui {

bool LangueCode::IsLangue(std::string_view code) {
    return std::find(kLangues.begin(), kLangues.end(), code) != kLangues.end();
}

// "pt" becomes "pt_BR"; unlisted codes such as "ru" pass unchanged.
std::string LangueCode::Code2Iso(std::string_view code) {
    if (code == pt) return "pt_BR";
    if (code == es) return "es_ES";
    if (code == ja) return "ja_JP";
    if (code == ko) return "ko_KR";
    return std::string(code);
}

}  // namespace ui
