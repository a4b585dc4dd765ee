/*
 * Scans raw text for nesting depth before the parser sees it, and renders values briefly for error
 * messages. The scan tracks only strings and brackets, leaving all other syntax to the parser.
 */
#include "engine/core/JsonText.h"

namespace engine {
namespace {
std::string Place(std::string_view text, size_t at) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens level kMaxDepth + 1, or npos.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, where brackets must not count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            // With the limit at 256, the 257th bracket open at once is the one reported.
            if (++depth > JsonText::kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket cannot push the depth below zero and so hide later nesting.
            --depth;
        }
    }
    return std::string_view::npos;
}
}  // namespace

bool JsonText::CheckDepth(std::string_view text, std::string& error) {
    size_t at = TooDeepAt(text);
    if (at == std::string_view::npos) return true;
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels at " + Place(text, at);
    return false;
}

std::string JsonText::Shown(const nlohmann::json& value) {
    if (value.is_array()) return "an array of " + std::to_string(value.size());
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " fields";
    // Invalid UTF-8 is replaced in the output; the default handler would throw while an error is
    // being described.
    std::string s = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

}  // namespace engine
