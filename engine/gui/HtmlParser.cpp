/*
 * Turns tagged text into a flat list of formatted spans and a list of images. Parse walks the
 * input once: text outside tags gathers in a buffer, and each tag first flushes it as one span in
 * the format on top of a stack of open elements, then pushes a format, pops back to an earlier
 * one, or adds a line break or image span. Entities are decoded only after the tags are split off,
 * so an escaped bracket cannot open a tag.
 */
#include "engine/gui/HtmlParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/gui/UIConfig.h"
#include "engine/text/Utf8.h"

namespace engine::gui {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

float ToFloat(const std::string& s) {
    float v = 0;
    // Reading ignores the locale and stops at the first character that is no part of a number:
    // "12px" gives 12, while an empty or unreadable string leaves 0.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Tag name and attributes of "<name a="x" b='y' c=z/>" (without the angle brackets).
void ParseTag(std::string_view tag, std::string& name, std::map<std::string, std::string>& attrs) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    };
    auto word = [&] {
        const size_t s = i;
        // A slash ends a word too, so that "br/" yields the name "br".
        while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i])) && tag[i] != '=' &&
               tag[i] != '/')
            ++i;
        return tag.substr(s, i - s);
    };
    skipSpace();
    name = Lower(word());
    while (i < tag.size()) {
        skipSpace();
        if (i >= tag.size() || tag[i] == '/') break;
        const std::string key = Lower(word());
        skipSpace();
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            skipSpace();
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char q = tag[i++];
                const size_t e = tag.find(q, i);
                // Without a closing quote the value runs to the end of the tag.
                value = tag.substr(i, (e == std::string_view::npos ? tag.size() : e) - i);
                i = e == std::string_view::npos ? tag.size() : e + 1;
            } else {
                value = word();
            }
        }
        if (key.empty()) {
            ++i;
            continue;
        }
        attrs[key] = HtmlParser::DecodeEntities(value);
    }
}

}  // namespace

std::string HtmlParser::DecodeEntities(std::string_view s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '&') {
            const size_t semi = s.find(';', i);
            // At most nine characters may stand between the ampersand and the semicolon. A longer,
            // unknown or malformed entity is not replaced: its ampersand is copied as plain text
            // and the loop goes on with the next character.
            if (semi != std::string_view::npos && semi - i <= 10) {
                const std::string_view e = s.substr(i + 1, semi - i - 1);
                char32_t cp = 0;
                if (e == "lt")
                    cp = '<';
                else if (e == "gt")
                    cp = '>';
                else if (e == "amp")
                    cp = '&';
                else if (e == "quot")
                    cp = '"';
                else if (e == "apos")
                    cp = '\'';
                else if (e == "nbsp")
                    cp = 0xA0;
                else if (e.size() > 1 && e[0] == '#') {
                    const bool hex = e[1] == 'x' || e[1] == 'X';
                    uint32_t v = 0;
                    const char* b = e.data() + (hex ? 2 : 1);
                    auto r = std::from_chars(b, e.data() + e.size(), v, hex ? 16 : 10);
                    // The number must fill the whole entity: "#65" and "#x41" both give 'A', while
                    // "#6z" stops early and stays as written.
                    if (r.ec == std::errc() && r.ptr == e.data() + e.size() && v != 0) cp = v;
                }
                if (cp != 0) {
                    text::Utf8::Append(out, cp);
                    i = semi + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    return out;
}

RichText HtmlParser::Parse(std::string_view html, const text::TextFormat& base) {
    RichText out;
    struct Open {
        std::string name;
        text::TextFormat format;
    };
    std::vector<Open> stack;
    auto current = [&]() -> const text::TextFormat& { return stack.empty() ? base : stack.back().format; };
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        text::TextSpan s;
        s.text = DecodeEntities(pending);
        s.format = current();
        out.spans.push_back(std::move(s));
        pending.clear();
    };
    size_t i = 0;
    while (i < html.size()) {
        const size_t close = html[i] == '<' ? html.find('>', i) : std::string_view::npos;
        // A '<' with no '>' after it is ordinary text.
        if (close == std::string_view::npos) {
            pending += html[i++];
            continue;
        }
        // Must come before the stack changes, since the text takes the format that is open at this
        // moment.
        flush();
        std::string_view tag = html.substr(i + 1, close - i - 1);
        i = close + 1;
        const bool end = !tag.empty() && tag[0] == '/';
        // ParseTag would stop at the slash and return an empty name.
        if (end) tag.remove_prefix(1);
        std::string name;
        std::map<std::string, std::string> attrs;
        ParseTag(tag, name, attrs);
        if (end) {
            // Closes the innermost element of that name together with everything opened inside it:
            // with i open inside b, closing b ends both. An end tag without a match is ignored.
            for (size_t k = stack.size(); k-- > 0;) {
                if (stack[k].name == name) {
                    stack.resize(k);
                    break;
                }
            }
            continue;
        }
        if (name == "br") {
            text::TextSpan s;
            s.kind = text::TextSpan::Kind::LineBreak;
            s.format = current();
            out.spans.push_back(std::move(s));
        } else if (name == "img") {
            text::TextSpan s;
            s.kind = text::TextSpan::Kind::Box;
            s.format = current();
            // Read before the push, so it is the index this image is about to get. Missing
            // attributes read as empty strings, which makes the sizes 0.
            s.tag = static_cast<int>(out.images.size());
            out.images.push_back({attrs["src"], ToFloat(attrs["width"]), ToFloat(attrs["height"])});
            out.spans.push_back(std::move(s));
        } else if (name == "b" || name == "i" || name == "u" || name == "font" || name == "a") {
            // A copy, so that closing the element brings back the outer format unchanged.
            text::TextFormat f = current();
            if (name == "b") f.bold = true;
            if (name == "i") f.italic = true;
            if (name == "u") f.underline = true;
            if (name == "a") {
                f.underline = true;
                f.color = UIConfig::inst().linkColor;
            }
            if (name == "font") {
                Color c;
                // A colour that does not parse, or a size that is not above 0, leaves the
                // inherited value in place.
                if (attrs.count("color") && Color::TryParseHtml(attrs["color"].c_str(), c)) f.color = c;
                if (attrs.count("size") && ToFloat(attrs["size"]) > 0) f.size = ToFloat(attrs["size"]);
                if (attrs.count("face")) f.font = attrs["face"];
            }
            // A self-closed tag changes nothing that follows.
            if (tag.empty() || tag.back() != '/') stack.push_back({name, f});
        }
    }
    flush();
    return out;
}

}  // namespace engine::gui
