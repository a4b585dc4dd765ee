/*
 * Passes source texts to the language model: one function for plain texts, the other for
 * templates.
 */
#include "ui/localisation/GameText.h"

#include "ui/localisation/LangueModel.h"

namespace ui {

std::string GameText::_(std::string_view text) {
    return LangueModel::inst().TransCodeText(text);
}

std::string GameText::__(std::string_view text) {
    return LangueModel::inst().TransTemplateText(text);
}

}  // namespace ui
