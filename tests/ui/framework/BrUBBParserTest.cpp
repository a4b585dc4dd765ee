/*
 * Checks that BrUBBParser turns the [br] tag into a single line break, first in its output text
 * and then as two laid-out lines in a rich text field.
 */
#include "engine/gui/GRichTextField.h"
#include "engine/gui/UiTestSupport.h"
#include "ui/framework/BrUBBParser.h"

namespace ui::test {
namespace {

class BrUBBParserTest : public engine::gui::test::UiTest {};

TEST_F(BrUBBParserTest, TheBreakTagBecomesOneLineBreak) {
    struct Case {
        const char* ubb;
        const char* html;
    };
    // The closing tag adds no second break, case does not matter, and neighbouring tags are still
    // converted.
    const Case cases[] = {
        {"one[br][/br]two", "one<br>two"},
        {"[BR][/BR]", "<br>"},
        {"[br]", "<br>"},
        {"[b]x[/b][br][/br][color=#FF0000]y[/color]", "<b>x</b><br><font color=\"#FF0000\">y</font>"},
    };
    BrUBBParser parser;
    for (const Case& c : cases) EXPECT_EQ(parser.Parse(c.ubb), c.html) << c.ubb;
}

TEST_F(BrUBBParserTest, AsTheDefaultParserItBreaksRichTextIntoTwoLines) {
    // Installed before the field gets its text, because the field is given no parser of its own.
    engine::gui::UBBParser::SetDefault(std::make_shared<BrUBBParser>());
    auto field = std::make_shared<engine::gui::GRichTextField>();
    field->SetText("Level[br][/br]Failed");
    EXPECT_EQ(field->layout().lines().size(), 2u);
}

}  // namespace
}  // namespace ui::test
