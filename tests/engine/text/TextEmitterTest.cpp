#include <gtest/gtest.h>

#include <set>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextEmitter.h"

namespace engine::text::test {
namespace {

TextLayout Lay(const std::string& s, float size, float outline = 0) {
    TextSpan span;
    span.text = s;
    span.format.size = size;
    span.format.color = Color(1, 0.5f, 0, 1);
    span.format.outline = outline;
    LayoutOptions o;
    o.base = span.format;
    return TextLayout::Build({span}, o);
}

class TextEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FontLibrary::inst().Chain("", false, false).empty()) GTEST_SKIP() << "no fonts installed";
    }
};

TEST_F(TextEmitterTest, GlyphsBecomeCoverageQuadsFromAnAtlasFilledOnDemand) {
    GlyphAtlas& atlas = GlyphAtlas::inst();
    const int before = atlas.glyphCount();
    DrawList2D list;
    TextPlacement at;
    at.origin = {10, 20};
    // A size no other test draws at, so that every glyph is new to the atlas.
    TextEmitter::Emit(Lay("鼎鼐 ok", 37), at, list);
    // Four glyphs with pixels, and the space, which has none.
    EXPECT_EQ(atlas.glyphCount() - before, 5);
    EXPECT_EQ(list.indices.size(), 4u * 6);
    ASSERT_FALSE(list.batches.empty());
    std::set<const Texture*> pages;
    for (const DrawBatch2D& b : list.batches) {
        EXPECT_TRUE(b.alphaTexture);
        ASSERT_NE(b.texture, nullptr);
        pages.insert(b.texture);
    }
    // The vertex colour carries the text colour; the page is white with coverage in alpha.
    EXPECT_EQ(list.vertices[0].rgba, Color(1, 0.5f, 0, 1).ToRGBA8());
    const Texture& page = **pages.begin();
    const Vector2 uv = list.vertices[0].uv;
    int covered = 0;
    for (int i = 0; i < page.width() * page.height(); ++i) {
        const uint8_t* p = page.pixels() + i * 4;
        ASSERT_EQ(p[0] & p[1] & p[2], 255);
        covered += p[3] > 0;
    }
    EXPECT_GT(covered, 100);
    EXPECT_GE(uv.x, 0);
    EXPECT_LE(uv.x, 1);

    // Drawing the same text again rasterises nothing new; a doubled scale does.
    const int after = atlas.glyphCount();
    TextEmitter::Emit(Lay("鼎鼐 ok", 37), at, list);
    EXPECT_EQ(atlas.glyphCount(), after);
    TextPlacement twice = at;
    twice.axisX = {2, 0};
    twice.axisY = {0, 2};
    TextEmitter::Emit(Lay("ok", 37), twice, list);
    EXPECT_EQ(atlas.glyphCount(), after + 2);
}

TEST_F(TextEmitterTest, QuadsLandWhereThePlacementPutsThem) {
    const TextLayout t = Lay("H", 40);
    DrawList2D plain, moved;
    TextEmitter::Emit(t, TextPlacement{}, plain);
    TextPlacement at;
    at.origin = {100, 50};
    at.alpha = 0.5f;
    TextEmitter::Emit(t, at, moved);
    ASSERT_EQ(plain.vertices.size(), 4u);
    ASSERT_EQ(moved.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(moved.vertices[i].pos, plain.vertices[i].pos + Vector2(100, 50));
    // The glyph sits inside its line: between the top and the baseline.
    EXPECT_GE(plain.vertices[0].pos.y, -1);
    EXPECT_LE(plain.vertices[2].pos.y, t.lines()[0].baseline + 1);
    EXPECT_EQ(moved.vertices[0].rgba >> 24, 128u);
}

TEST_F(TextEmitterTest, OutlinesAreDrawnBehindTheGlyphs) {
    DrawList2D list;
    TextEmitter::Emit(Lay("ab", 30, 2), TextPlacement{}, list);
    ASSERT_EQ(list.vertices.size(), 16u);  // two outlines, then two glyphs
    EXPECT_EQ(list.vertices[0].rgba, Color::black().ToRGBA8());
    EXPECT_EQ(list.vertices[8].rgba, Color(1, 0.5f, 0, 1).ToRGBA8());
    // An outline is wider than its glyph.
    EXPECT_GT(list.vertices[1].pos.x - list.vertices[0].pos.x,
              list.vertices[9].pos.x - list.vertices[8].pos.x);
}

}  // namespace
}  // namespace engine::text::test
