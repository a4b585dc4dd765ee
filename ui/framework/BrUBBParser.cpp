/*
 * Adds one entry to the inherited handler table; the opening tag yields the break, the closing tag
 * an empty string.
 */
#include "ui/framework/BrUBBParser.h"

namespace ui {

BrUBBParser::BrUBBParser() {
    handlers["br"] = [this](const std::string& tagName, bool end, const std::string& attr) {
        return onTag_Br(tagName, end, attr);
    };
}

std::string BrUBBParser::onTag_Br(const std::string& tagName, bool end, const std::string& /*attr*/) {
    return end ? std::string() : "<" + tagName + ">";
}

}  // namespace ui
