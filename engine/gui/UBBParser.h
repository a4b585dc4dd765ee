#pragma once
// Bracket markup ("[color=#FF0000]red[/color]", "[size=40]", "[b]", "[i]", "[u]", "[font=th]",
// "[img]ui://…[/img]", "[url=…]") turned into the element tags rich text reads ("<font color=…>",
// "<b>", "<img src=…/>", …). Tags without a handler stay as text; "\[" writes a literal bracket. The
// handler table is open: a subclass adds its own tags. One parser is the toolkit's default.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::gui {

class UBBParser {
public:
    using TagHandler =
        std::function<std::string(const std::string& tagName, bool end, const std::string& attr)>;

    UBBParser();
    virtual ~UBBParser() = default;

    std::string Parse(std::string_view text);

    static UBBParser& inst();
    static void SetDefault(std::shared_ptr<UBBParser> parser);

    // For element text and attributes.
    static std::string Escape(std::string_view text);

protected:
    // Tag name (lower case) → handler; the handler's result replaces the tag.
    std::map<std::string, TagHandler> handlers;
    // Inside a handler: the raw text between the current tag and its closing tag; `remove` also
    // consumes that text and the closing tag.
    std::string GetTagText(bool remove);

private:
    std::string_view text_;
    size_t pos_ = 0;
    std::string tag_;
};

}  // namespace engine::gui
