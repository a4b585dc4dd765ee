/*
 * Translates bracket tags into element tags in one left-to-right pass. Parse keeps the text, the
 * read position and the current tag in members, so that a handler can look ahead through
 * GetTagText and move the position past what it consumed. Because of that shared state a handler
 * must not call Parse on its own parser. Opening and closing tags are translated one at a time;
 * nothing checks that they pair up.
 */
#include "engine/gui/UBBParser.h"

#include <algorithm>
#include <cctype>

namespace engine::gui {
namespace {

std::shared_ptr<UBBParser>& DefaultParser() {
    static std::shared_ptr<UBBParser> parser = std::make_shared<UBBParser>();
    return parser;
}

std::string Simple(const std::string& name, bool end) {
    return end ? "</" + name + ">" : "<" + name + ">";
}

}  // namespace

UBBParser& UBBParser::inst() {
    return *DefaultParser();
}

// Null puts a plain parser back, so inst() has an object to return. A reference taken from inst()
// earlier dangles unless someone else still owns the old parser.
void UBBParser::SetDefault(std::shared_ptr<UBBParser> parser) {
    DefaultParser() = parser ? std::move(parser) : std::make_shared<UBBParser>();
}

std::string UBBParser::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

UBBParser::UBBParser() {
    for (const char* t : {"b", "i", "u"})
        handlers[t] = [](const std::string& name, bool end, const std::string&) { return Simple(name, end); };
    auto font = [](const char* attribute) {
        return [attribute](const std::string&, bool end, const std::string& attr) {
            return end ? std::string("</font>")
                       : "<font " + std::string(attribute) + "=\"" + Escape(attr) + "\">";
        };
    };
    handlers["color"] = font("color");
    handlers["size"] = font("size");
    handlers["font"] = font("face");
    handlers["url"] = [](const std::string&, bool end, const std::string& attr) {
        return end ? std::string("</a>") : "<a href=\"" + Escape(attr) + "\">";
    };
    handlers["img"] = [this](const std::string&, bool end, const std::string&) {
        // GetTagText(true) below consumes the closing tag along with the address, so a closing tag
        // that arrives here has no opening one before it and yields nothing.
        if (end) return std::string();
        const std::string src = GetTagText(true);
        return src.empty() ? std::string() : "<img src=\"" + Escape(src) + "\"/>";
    };
}

std::string UBBParser::GetTagText(bool remove) {
    const std::string close = "[/" + tag_ + "]";
    // For "[img]a[/img]b" the search starts at 5 and finds the closing tag at 6; removing then
    // moves the position to 12, the "b". With no closing tag, everything left counts as the inner
    // text.
    const size_t at = text_.find(close, pos_);
    if (at == std::string_view::npos) {
        std::string rest(text_.substr(pos_));
        if (remove) pos_ = text_.size();
        return rest;
    }
    std::string inner(text_.substr(pos_, at - pos_));
    if (remove) pos_ = at + close.size();
    return inner;
}

std::string UBBParser::Parse(std::string_view text) {
    text_ = text;
    pos_ = 0;
    std::string out;
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        // Tested before the tag branch: the bracket is consumed here, so the rest of "\[b]" is
        // read as plain characters and the result is "[b]".
        if (c == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '[') {
            out += '[';
            pos_ += 2;
            continue;
        }
        if (c == '[') {
            const size_t close = text_.find(']', pos_);
            if (close != std::string_view::npos) {
                std::string_view inner = text_.substr(pos_ + 1, close - pos_ - 1);
                const bool end = !inner.empty() && inner[0] == '/';
                if (end) inner.remove_prefix(1);
                const size_t eq = inner.find('=');
                std::string name(inner.substr(0, eq));
                // tolower is undefined for negative values, hence the unsigned char.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                auto h = handlers.find(name);
                if (h != handlers.end()) {
                    const std::string attr =
                        eq == std::string_view::npos ? std::string() : std::string(inner.substr(eq + 1));
                    tag_ = name;
                    // Must be set before the handler runs, since GetTagText reads from here and
                    // may move it further.
                    pos_ = close + 1;
                    // A copy, so the callable outlives any change the handler makes to the table.
                    auto handler = h->second;
                    out += handler(name, end, attr);
                    continue;
                }
            }
        }
        // Also reached by a bracket that starts no handled tag. Only that one character is taken,
        // so in "[x[b]" the "[b]" is still recognised.
        out += Escape(std::string_view(&text_[pos_], 1));
        ++pos_;
    }
    text_ = {};
    return out;
}

}  // namespace engine::gui
