#pragma once
// The bracket-markup parser with a line break: "[br][/br]" becomes one "<br>".
#include <string>

#include "engine/gui/UBBParser.h"

namespace ui {

class BrUBBParser : public engine::gui::UBBParser {
public:
    BrUBBParser();

    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    std::string onTag_Br(const std::string& tagName, bool end, const std::string& attr);
};

}  // namespace ui
