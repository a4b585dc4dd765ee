/*
 * Builds small layouts and compares their widths, heights, line records and glyph positions with
 * each other or with the face's own metrics. Real advances depend on the installed fonts, so many
 * expectations are ratios or differences between two layouts, not fixed numbers. A helper turns
 * one string into a layout, and the fixture skips its tests when the library has no faces to
 * offer. The last test leaves layout aside and asks the font library directly which faces a name,
 * a weight and a slant lead to.
 */
#include <gtest/gtest.h>

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine::text::test {
namespace {

// The options come in by value: their base format is overwritten with the span's, so text and base
// agree on the size, while wrapping, width and alignment pass through. Callers can change one
// LayoutOptions between calls and use it again.
TextLayout Lay(const std::string& s, float size = 20, LayoutOptions o = {}) {
    TextSpan span;
    span.text = s;
    span.format.size = size;
    o.base = span.format;
    return TextLayout::Build({span}, o);
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can take element 0 of
        // this chain without a check.
        if (FontLibrary::inst().Chain("", false, false).empty()) GTEST_SKIP() << "no fonts installed";
    }
};

TEST_F(TextLayoutTest, LatinTextMeasuresByItsGlyphsAndScalesWithTheSize) {
    const TextLayout narrow = Lay("iii"), wide = Lay("WWW"), big = Lay("WWW", 40);
    EXPECT_GT(narrow.width(), 0);
    // Holds for a proportional face; three equal advances per string would make the two widths the
    // same.
    EXPECT_GT(wide.width(), 2 * narrow.width());
    EXPECT_NEAR(big.width(), 2 * wide.width(), 0.01f * big.width());
    EXPECT_NEAR(big.height(), 2 * wide.height(), 0.01f * big.height());
    // One line: as high as the font's ascender plus descender.
    const FaceChoice& face = FontLibrary::inst().Chain("", false, false)[0];
    // Ascender and descender are fractions of the size, and both count as positive distances from
    // the baseline. With 1.0 and 0.3, for example, a line at size 20 would be 26 high.
    EXPECT_NEAR(wide.height(), 20 * (face.face->ascender() + face.face->descender()), 1e-3f);
    EXPECT_EQ(wide.glyphs().size(), 3u);
}

TEST_F(TextLayoutTest, CjkCharactersAreOneEmWideFromTheCjkFallback) {
    const TextLayout t = Lay("拆楼队", 30);
    ASSERT_EQ(t.glyphs().size(), 3u);
    EXPECT_NEAR(t.width(), 90, 0.5f);
    EXPECT_NE(t.glyphs()[0].face.face->description().find("CJK"), std::string::npos);
    // Mixed text takes each character from the face that has it.
    const TextLayout mixed = Lay("A中");
    ASSERT_EQ(mixed.glyphs().size(), 2u);
    EXPECT_NE(mixed.glyphs()[0].face.face, mixed.glyphs()[1].face.face);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharactersButNotBeforeClosingPunctuation) {
    LayoutOptions o;
    o.wordWrap = true;
    // Taken from a measured layout, so it suits whichever font is installed. The extra unit keeps
    // rounding from pushing "beta" off the first line.
    o.maxWidth = Lay("alpha beta").width() + 1;
    const TextLayout words = Lay("alpha beta gamma delta", 20, o);
    ASSERT_GE(words.lines().size(), 2u);
    EXPECT_NEAR(words.lines()[0].width, o.maxWidth - 1,
                1e-3f);  // "alpha beta", its trailing space not counted
    for (const LineInfo& l : words.lines()) EXPECT_LE(l.width, o.maxWidth);

    o.maxWidth = 45;  // two 20-unit characters a line
    const TextLayout cjk = Lay("你好，世界", 20, o);
    // Five characters at two a line make three lines even without the punctuation rule (你好, then
    // ，世, then 界). The widths below, 20 and then 40, are what prove the rule.
    ASSERT_EQ(cjk.lines().size(), 3u);
    // The comma may not start a line, so "好，" moves down together and "你" stands alone.
    EXPECT_NEAR(cjk.lines()[0].width, 20, 0.5f);
    EXPECT_NEAR(cjk.lines()[1].width, 40, 0.5f);

    o.maxWidth = 30;
    const TextLayout longWord = Lay("abcdefghijklmnop", 20, o);
    EXPECT_GT(longWord.lines().size(), 2u);  // a word wider than the line breaks between letters
    for (const LineInfo& l : longWord.lines()) EXPECT_LE(l.width, 30);
}

TEST_F(TextLayoutTest, LineBreaksAlignmentAndEmptyText) {
    // The final newline opens a third, empty line after "a" and "b".
    EXPECT_EQ(Lay("a\nb\n").lines().size(), 3u);
    LayoutOptions single;
    single.singleLine = true;
    EXPECT_EQ(Lay("a\nb", 20, single).lines().size(), 1u);
    // Empty text still has one line with a height, so code reading the first line finds one.
    const TextLayout empty = Lay("");
    EXPECT_EQ(empty.lines().size(), 1u);
    EXPECT_GT(empty.height(), 0);
    EXPECT_FLOAT_EQ(empty.width(), 0);

    LayoutOptions centre;
    centre.maxWidth = 200;
    centre.align = TextAlign::Center;
    const TextLayout left = Lay("Hi"), mid = Lay("Hi", 20, centre);
    // Without wrapping, maxWidth still serves as the box to align in. A text 20 wide leaves 180
    // free: centring shifts it by 90, right alignment by the full 180.
    EXPECT_NEAR(mid.glyphs()[0].pos.x - left.glyphs()[0].pos.x, (200 - left.width()) / 2, 1e-3f);
    LayoutOptions right = centre;
    right.align = TextAlign::Right;
    EXPECT_NEAR(Lay("Hi", 20, right).glyphs()[0].pos.x - left.glyphs()[0].pos.x, 200 - left.width(), 1e-3f);
}

TEST_F(TextLayoutTest, FontNamesMapOntoTheirFaces) {
    struct Case {
        const char* name;
        bool bold;
        const char* file;  // part of the face's file name
    };
    const Case cases[] = {
        {"", false, "NotoSans-Regular"},        {"", true, "NotoSans-Bold"},
        {"th", false, "NotoSansThai-Regular"},  {"th", true, "NotoSansThai-Bold"},
        {"unknown", false, "NotoSans-Regular"},
    };
    for (const Case& c : cases) {
        const FontChain& chain = FontLibrary::inst().Chain(c.name, c.bold, false);
        ASSERT_FALSE(chain.empty()) << c.name;
        // The hyphen matters in these names: "NotoSans-Regular" is not part of
        // "NotoSansThai-Regular", so one family can't pass for the other.
        EXPECT_NE(chain[0].face->description().find(c.file), std::string::npos)
            << c.name << ": " << chain[0].face->description();
        // The bold rows found a real bold file, so no artificial thickening may be asked for on
        // top.
        EXPECT_FALSE(chain[0].embolden);
    }
    // "impact" is a heavy display face; the chain falls back to CJK for Chinese.
    const FontChain& impact = FontLibrary::inst().Chain("impact", false, false);
    EXPECT_TRUE(impact[0].face->description().find("Black") != std::string::npos ||
                impact[0].face->description().find("Bold") != std::string::npos)
        << impact[0].face->description();
    EXPECT_TRUE(std::any_of(impact.begin(), impact.end(), [](const FaceChoice& f) {
        return f.face->description().find("CJK") != std::string::npos;
    }));
    // A family without an italic face slants its regular one.
    const FontChain& thaiItalic = FontLibrary::inst().Chain("th", false, true);
    EXPECT_TRUE(thaiItalic[0].oblique);
}

}  // namespace
}  // namespace engine::text::test
