#pragma once
// Reads the element tags that the bracket markup produces into text spans: <b>, <i>, <u>,
// <font color size face>, <a href> (underlined, in the link colour), <br>, <img src width height/>,
// and the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;. Unknown tags are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextSpan.h"

namespace engine::gui {

struct HtmlImage {
    std::string src;
    float width = 0, height = 0;  // 0: the image's own
};

struct RichText {
    std::vector<text::TextSpan> spans;  // a Box span's tag indexes `images`
    std::vector<HtmlImage> images;
};

class HtmlParser {
public:
    static RichText Parse(std::string_view html, const text::TextFormat& base);
    static std::string DecodeEntities(std::string_view text);
};

}  // namespace engine::gui
