/*
 * Checks the path from markup to laid out text. UBBParser turns bracket tags into element tags and
 * escapes the rest, HtmlParser turns element tags into formatted spans and images, and
 * GRichTextField runs text through to glyphs, boxes and rules. The tests look at each stage by
 * itself and then at the whole path through a field.
 */
#include "UiTestSupport.h"
#include "engine/gui/GRichTextField.h"
#include "engine/gui/HtmlParser.h"
#include "engine/gui/UBBParser.h"

namespace engine::gui::test {
namespace {

// A parser with one more tag, as an app adds its own: "[br][/br]" breaks the line.
class LineBreakParser : public UBBParser {
public:
    // The opening tag becomes "<br>" and the closing one an empty string, so the pair gives one
    // break, not two.
    LineBreakParser() {
        handlers["br"] = [](const std::string& name, bool end, const std::string&) {
            return end ? std::string() : "<" + name + ">";
        };
    }
};

class UiRichTextTest : public UiTest {};

TEST_F(UiRichTextTest, BracketMarkupBecomesElementTags) {
    struct Case {
        const char* ubb;
        const char* html;
    };
    // Tags without a handler stay as they were typed, and so does a bracket that is never closed.
    // A backslash keeps a known tag literal. The img tag moves its content into the src attribute,
    // and "{0}" passes through untouched.
    const Case cases[] = {
        {"[color=#FF0000]red[/color]", "<font color=\"#FF0000\">red</font>"},
        {"[size=40]big[/size] [b]b[/b][i]i[/i][u]u[/u]",
         "<font size=\"40\">big</font> <b>b</b><i>i</i><u>u</u>"},
        {"[font=th]x[/font]", "<font face=\"th\">x</font>"},
        {"[img]ui://tst01abck1[/img]!", "<img src=\"ui://tst01abck1\"/>!"},
        {"[url=https://x.y]link[/url]", "<a href=\"https://x.y\">link</a>"},
        {"[BR][/BR] [nope]x[/nope]", "[BR][/BR] [nope]x[/nope]"},
        {"\\[b]literal", "[b]literal"},
        {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
        {"[color=#FFFF00]{0}[/color]", "<font color=\"#FFFF00\">{0}</font>"},
        {"unclosed [b", "unclosed [b"},
    };
    UBBParser parser;
    for (const Case& c : cases) EXPECT_EQ(parser.Parse(c.ubb), c.html) << c.ubb;
}

TEST_F(UiRichTextTest, ACustomTagHandlerBreaksTheLine) {
    auto field = std::make_shared<GRichTextField>();
    field->SetText("one[br][/br]two");
    ASSERT_EQ(field->layout().lines().size(), 1u);  // the default parser leaves the tag as text

    // Set before the second field gets its text, since the parser is applied to the text given
    // afterwards. The first field keeps its single long line and serves as the measure for the
    // width below.
    UBBParser::SetDefault(std::make_shared<LineBreakParser>());
    auto broken = std::make_shared<GRichTextField>();
    broken->SetText("one[br][/br]two");
    EXPECT_EQ(broken->layout().lines().size(), 2u);
    EXPECT_LT(broken->textWidth(), field->textWidth() / 2);
}

TEST_F(UiRichTextTest, FormatsAndImagesComeFromTheMarkup) {
    Sample();
    auto field = std::make_shared<GRichTextField>();
    text::TextFormat f;
    f.size = 20;
    f.color = Color::black();
    field->SetTextFormat(f);
    field->SetText("[color=#FF0000]R[/color]k[img]ui://tst01abck1[/img][u][size=40]W[/size][/u]");
    const auto& glyphs = field->layout().glyphs();
    // Only R, k and W are glyphs; the image takes up a box in the layout instead.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].color, Color::red());
    EXPECT_EQ(glyphs[1].color, Color::black());
    EXPECT_FLOAT_EQ(glyphs[2].size, 40);
    ASSERT_EQ(field->layout().boxes().size(), 1u);
    EXPECT_EQ(field->layout().boxes()[0].rect.size(), Vector2(32, 32));
    EXPECT_EQ(field->layout().rules().size(), 1u);  // the underline
}

TEST_F(UiRichTextTest, ElementTagsAndEntitiesAreRead) {
    text::TextFormat base;
    base.size = 10;
    const RichText r =
        HtmlParser::Parse("a&lt;&#x4E2D;<b>b<i>c</b>d</i><br/><img src='x' width=5 height=6/>", base);
    // The spans are "a<中", "b", "c", "d", the line break and the image's box. A new span starts
    // wherever the format changes, and the entities are decoded within the first one.
    ASSERT_EQ(r.spans.size(), 6u);
    EXPECT_EQ(r.spans[0].text, "a<中");
    EXPECT_TRUE(r.spans[1].format.bold);
    EXPECT_TRUE(r.spans[2].format.bold && r.spans[2].format.italic);
    EXPECT_FALSE(r.spans[3].format.bold);  // </b> closes the italic inside it too
    EXPECT_EQ(r.spans[4].kind, text::TextSpan::Kind::LineBreak);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].src, "x");
    EXPECT_EQ(r.spans[5].kind, text::TextSpan::Kind::Box);
    EXPECT_FLOAT_EQ(r.images[0].width, 5);
    EXPECT_FLOAT_EQ(r.images[0].height, 6);
}

}  // namespace
}  // namespace engine::gui::test
