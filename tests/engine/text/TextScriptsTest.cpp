// Right-to-left text, fallback across scripts, regional Han forms and the missing-glyph report.
#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>

#include "engine/text/FontCatalog.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/MissingGlyphs.h"
#include "engine/text/TextLayout.h"

namespace engine::text::test {
namespace {

TextLayout Lay(const std::string& s, const std::string& font = "", LayoutOptions o = {}) {
    TextSpan span;
    span.text = s;
    span.format.size = 20;
    span.format.font = font;
    o.base = span.format;
    return TextLayout::Build({span}, o);
}

bool IsArabicFace(const FaceChoice& f) {
    return f.face->description().find("Arabic") != std::string::npos;
}

// The glyph HarfBuzz gives the character at byte `cluster` of `word`, shaped right to left on its own.
uint32_t ShapedGlyphAt(const FontFace& face, const std::string& word, uint32_t cluster) {
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, word.data(), static_cast<int>(word.size()), 0, -1);
    hb_buffer_set_direction(buf, HB_DIRECTION_RTL);
    hb_buffer_guess_segment_properties(buf);
    hb_shape(face.hbFont(), buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    uint32_t glyph = 0;
    for (unsigned i = 0; i < n; ++i)
        if (info[i].cluster == cluster) glyph = info[i].codepoint;
    hb_buffer_destroy(buf);
    return glyph;
}

class TextScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FontLibrary::inst().Chain("", false, false).empty()) GTEST_SKIP() << "no fonts installed";
        MissingGlyphs::Reset();
    }
};

TEST_F(TextScriptsTest, ArabicIsJoinedAndReadsRightToLeftAroundLatinAndDigits) {
    const std::string word = "كتاب";  // kaf, teh, alef, beh: two bytes each
    const TextLayout t = Lay(word + " abc def 42");
    std::vector<PlacedGlyph> arabic, other;
    for (const PlacedGlyph& g : t.glyphs()) (IsArabicFace(g.face) ? arabic : other).push_back(g);
    ASSERT_EQ(arabic.size(), 4u);
    const FontFace& face = *arabic[0].face.face;
    auto byX = [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.pos.x < b.pos.x; };
    std::sort(arabic.begin(), arabic.end(), byX);
    // The first letter, in its joined initial form, stands rightmost; the last, in its final form, leftmost.
    uint32_t isolatedKaf = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(face.hbFont(), 0x0643, &isolatedKaf));
    EXPECT_EQ(arabic.back().glyph, ShapedGlyphAt(face, word, 0));
    EXPECT_NE(arabic.back().glyph, isolatedKaf);
    EXPECT_EQ(arabic.front().glyph, ShapedGlyphAt(face, word, 6));
    // The paragraph is right to left: the Latin words and the number come after the word, to its left,
    // and keep their own left-to-right order.
    ASSERT_FALSE(other.empty());
    for (const PlacedGlyph& g : other) EXPECT_LT(g.pos.x, arabic.front().pos.x);
    std::vector<uint32_t> latinOrder;
    for (const char* s : {"a", "b", "c", "d", "e", "f", "4", "2"}) {
        uint32_t id = 0;
        hb_font_get_nominal_glyph(other[0].face.face->hbFont(), static_cast<hb_codepoint_t>(*s), &id);
        latinOrder.push_back(id);
    }
    std::sort(other.begin(), other.end(), byX);
    std::vector<uint32_t> seen;
    for (const PlacedGlyph& g : other)
        if (std::find(latinOrder.begin(), latinOrder.end(), g.glyph) != latinOrder.end())
            seen.push_back(g.glyph);
    EXPECT_EQ(seen, latinOrder);  // a number after Latin text belongs to its run: "abc def 42"
    // A number between Arabic words stands between them, its digits left to right.
    const TextLayout between = Lay("فاز 42 مرة");
    float arabicMin = 1e9f, arabicMax = -1e9f;
    std::vector<PlacedGlyph> digits;
    for (const PlacedGlyph& g : between.glyphs()) {
        if (!IsArabicFace(g.face)) {
            digits.push_back(g);
            continue;
        }
        arabicMin = std::min(arabicMin, g.pos.x);
        arabicMax = std::max(arabicMax, g.pos.x);
    }
    ASSERT_GE(digits.size(), 2u);
    std::sort(digits.begin(), digits.end(), byX);
    uint32_t four = 0, two = 0;
    hb_font_get_nominal_glyph(digits[0].face.face->hbFont(), '4', &four);
    hb_font_get_nominal_glyph(digits[0].face.face->hbFont(), '2', &two);
    std::vector<uint32_t> digitOrder;
    for (const PlacedGlyph& g : digits) {
        if (g.glyph == four || g.glyph == two) digitOrder.push_back(g.glyph);
        EXPECT_GT(g.pos.x, arabicMin);
        EXPECT_LT(g.pos.x, arabicMax);
    }
    EXPECT_EQ(digitOrder, (std::vector<uint32_t>{four, two}));
    // Right-aligned, the word ends at the right edge although the line ends with a space logically.
    LayoutOptions right;
    right.maxWidth = 300;
    right.align = TextAlign::Right;
    const TextLayout aligned = Lay(word + " ", "", right);
    float minX = 1e9f;
    for (const PlacedGlyph& g : aligned.glyphs()) minX = std::min(minX, g.pos.x);
    EXPECT_NEAR(minX, 300 - aligned.lines()[0].width, 0.5f);
}

TEST_F(TextScriptsTest, AnArabicWordTooLongForTheLineBreaksInReadingOrder) {
    const std::string word = "كتاباتهم";  // eight letters, two bytes each
    LayoutOptions narrow;
    narrow.wordWrap = true;
    narrow.maxWidth = 30;
    const TextLayout t = Lay(word, "", narrow);
    ASSERT_GE(t.lines().size(), 2u);
    const FontFace& face = *t.glyphs()[0].face.face;
    const float firstLine = t.lines().front().baseline, lastLine = t.lines().back().baseline;
    auto lineOf = [&](uint32_t glyph) {
        for (const PlacedGlyph& g : t.glyphs())
            if (g.glyph == glyph) return g.pos.y;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(lineOf(ShapedGlyphAt(face, word, 0)), firstLine);  // the first letter starts the text
    EXPECT_FLOAT_EQ(lineOf(ShapedGlyphAt(face, word, 14)), lastLine);  // the last letter ends it
}

TEST_F(TextScriptsTest, AnInlineImageInArabicTextStandsBetweenItsWords) {
    TextSpan first, box, second;
    first.text = "كتاب ";
    box.kind = TextSpan::Kind::Box;
    box.boxSize = {16, 16};
    box.tag = 7;
    second.text = " قلم";
    LayoutOptions o;
    o.base = first.format;
    const TextLayout t = TextLayout::Build({first, box, second}, o);
    ASSERT_EQ(t.boxes().size(), 1u);
    const Rect image = t.boxes()[0].rect;
    int right = 0, left = 0;
    for (const PlacedGlyph& g : t.glyphs()) {
        if (!IsArabicFace(g.face)) continue;
        (g.pos.x >= image.xMax() ? right : left) += 1;
        EXPECT_TRUE(g.pos.x >= image.xMax() || g.pos.x < image.x) << g.pos.x;
    }
    EXPECT_EQ(right, 4);  // the first word, read first, on the right
    EXPECT_EQ(left, 3);
}

TEST_F(TextScriptsTest, LeftToRightParagraphsKeepArabicWordsInPlace) {
    const TextLayout t = Lay("abc كتاب");
    float latinMax = 0, arabicMin = 1e9f;
    for (const PlacedGlyph& g : t.glyphs()) {
        if (IsArabicFace(g.face))
            arabicMin = std::min(arabicMin, g.pos.x);
        else
            latinMax = std::max(latinMax, g.pos.x);
    }
    EXPECT_LT(latinMax, arabicMin);
}

TEST_F(TextScriptsTest, MixedScriptsFallBackWithoutAMissingGlyph) {
    const std::string mixed =
        "Wreck Crew ทำลายตึก 拆楼 繁體 日本語のテキスト 한국어 Мост Tiếng Việt Türkçe Ğğ العربية";
    for (const char* font : {"", "impact", "th"}) {
        const TextLayout t = Lay(mixed, font);
        for (const PlacedGlyph& g : t.glyphs()) EXPECT_NE(g.glyph, 0u) << font;
    }
    EXPECT_EQ(MissingGlyphs::count(), 0u);
    // A character no installed face has is reported, once per occurrence.
    Lay("a\U0010FFFDb\U0010FFFD");
    EXPECT_EQ(MissingGlyphs::count(), 2u);
    EXPECT_EQ(MissingGlyphs::codepoints(), std::set<char32_t>{0x10FFFD});
    MissingGlyphs::Reset();
    Lay("a\u200Fb\u200D\n");  // marks and joiners draw nothing: nothing is missing
    EXPECT_EQ(MissingGlyphs::count(), 0u);
    // A tab is a space and other controls are dropped, so none of them draws a box.
    const TextLayout controls =
        Lay("a\tb\x01"
            "c\x7F");
    ASSERT_EQ(controls.glyphs().size(), 4u);
    for (const PlacedGlyph& g : controls.glyphs()) EXPECT_NE(g.glyph, 0u);
    EXPECT_EQ(MissingGlyphs::count(), 0u);
}

TEST_F(TextScriptsTest, TheHeavyDisplayFaceTakesBoldFallbacks) {
    for (const char* text : {"ทำลาย", "كتاب", "拆楼", "한국어"}) {
        const TextLayout t = Lay(text, "impact");
        ASSERT_FALSE(t.glyphs().empty()) << text;
        EXPECT_NE(t.glyphs()[0].face.face->description().find("Bold"), std::string::npos)
            << text << ": " << t.glyphs()[0].face.face->description();
    }
}

TEST_F(TextScriptsTest, HanCharactersTakeTheRegionalFormsAsked) {
    struct Case {
        HanForms forms;
        const char* family;
    };
    for (const Case& c : {Case{HanForms::Traditional, "CJK TC"}, Case{HanForms::Japanese, "CJK JP"},
                          Case{HanForms::Korean, "CJK KR"}, Case{HanForms::Simplified, "CJK SC"}}) {
        FontCatalog::inst().SetHanForms(c.forms);
        const TextLayout t = Lay("骨");
        ASSERT_EQ(t.glyphs().size(), 1u);
        EXPECT_NE(t.glyphs()[0].face.face->description().find(c.family), std::string::npos)
            << t.glyphs()[0].face.face->description();
    }
}

}  // namespace
}  // namespace engine::text::test
