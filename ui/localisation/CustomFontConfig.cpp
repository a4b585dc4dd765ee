/*
 * Applies the current language's row of the language table to the toolkit's default font and the
 * font catalog; call it again after the language code changes.
 */
#include "ui/localisation/CustomFontConfig.h"

#include <string>

#include "engine/gui/UIConfig.h"
#include "engine/platform/Languages.h"
#include "engine/text/FontCatalog.h"
#include "ui/localisation/LangueModel.h"

namespace ui {

void CustomFontConfig::ValidateFontByLangCode() {
    const engine::Language* language = engine::FindLanguage(LangueModel::inst().langueCode);
    // A code without a row gets FONT_DEF and simplified Han forms.
    engine::gui::UIConfig::inst().defaultFont = std::string(language ? language->font : FONT_DEF);
    engine::text::FontCatalog::inst().SetHanForms(language ? language->hanForms
                                                           : engine::text::HanForms::Simplified);
}

}  // namespace ui
