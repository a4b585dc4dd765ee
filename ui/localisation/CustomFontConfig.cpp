/*
 * Derives the default font and the Han glyph forms from LangueModel's current code, which must
 * therefore be set first.
 */
#include "ui/localisation/CustomFontConfig.h"

#include <string>

#include "engine/gui/UIConfig.h"
#include "engine/text/FontCatalog.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueModel.h"

namespace ui {

void CustomFontConfig::ValidateFontByLangCode() {
    const std::string& code = LangueModel::inst().langueCode;
    // FONT_SUPPORT is both the text searched and the font name: "th" is found in it, "ja" is not
    // and gets FONT_DEF.
    engine::gui::UIConfig::inst().defaultFont =
        std::string(FONT_SUPPORT.find(code) != std::string_view::npos ? FONT_SUPPORT : FONT_DEF);
    using engine::text::HanForms;
    HanForms forms = HanForms::Simplified;
    if (code == LangueCode::zh_TW) forms = HanForms::Traditional;
    if (code == LangueCode::ja) forms = HanForms::Japanese;
    if (code == LangueCode::ko) forms = HanForms::Korean;
    engine::text::FontCatalog::inst().SetHanForms(forms);
}

}  // namespace ui
