/*
 * Checks a 2D draw-list renderer by rendering into an offscreen GL target and reading pixels back.
 * A test sets a batch state on the shared list, adds a quad under that state, then calls Draw,
 * which clears, renders and captures the frame that Pixel reads with row 0 at the top. The list is
 * kept between draws, so a second Draw repeats the same content unless the test clears it first.
 * Later tests follow the GL copy behind a texture: when it is uploaded again, when it is freed,
 * and that copies do not share it.
 */
#include <epoxy/gl.h>

#include "OffscreenGLTest.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer2D.h"

namespace engine::test {
namespace {

// Red goes into the lowest byte and alpha into the highest, so Rgba8(255, 0, 0) gives 0xFF0000FF.
// The casts come before the shifts because 255 << 24 does not fit a signed int. Channels are not
// masked, so a value outside 0 to 255 would spill into its neighbours.
uint32_t Rgba8(int r, int g, int b, int a = 255) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

const Rect kFull{0, 0, OffscreenGLTest::kSize, OffscreenGLTest::kSize};
const Rect kWholeUv{0, 0, 1, 1};

class Renderer2DTest : public OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be tested here
        // before the renderer is created.
        if (IsSkipped()) return;
        std::string error;
        renderer_ = Renderer2D::Create(&error);
        ASSERT_TRUE(renderer_) << error;
    }
    // Lets go of the renderer while the base fixture still exists; after a skipped set-up the
    // pointer is null and this does nothing.
    void TearDown() override { renderer_.reset(); }

    // Clears to the background, draws the list over it and reads the frame back.
    void Draw(float r = 0, float g = 0, float b = 0) {
        // glClear acts on the bound framebuffer, so the target has to be bound first.
        glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer_->Render(list_, target());
        Capture();
    }

    static std::shared_ptr<Texture> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        auto t = std::make_shared<Texture>(w, h);
        for (int i = 0; i < w * h; ++i) {
            // Pixels are four tightly packed bytes, so pixel i starts at byte i * 4.
            uint8_t* p = t->pixels() + i * 4;
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
        return t;
    }

    DrawList2D list_;
    std::unique_ptr<Renderer2D> renderer_;
};

TEST_F(Renderer2DTest, ClipRectangleLimitsDrawingToItsInside) {
    list_.SetState(nullptr, false, true, Rect(16, 8, 32, 16), false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 0, 0));
    Draw();
    struct Case {
        int x, y;
        bool inside;
    };
    // The clip rectangle is half open: x runs from 16 to 47 and y from 8 to 23. The cases sit on
    // its first and last pixels and one pixel beyond each side.
    const Case cases[] = {{16, 8, true},   {47, 23, true}, {32, 16, true},  {15, 16, false},
                          {48, 16, false}, {32, 7, false}, {32, 24, false}, {2, 60, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y).r, c.inside ? 255 : 0) << "at " << c.x << "," << c.y;
}

TEST_F(Renderer2DTest, GreyBatchHasEqualChannelsAtTheColoursLuminance) {
    list_.SetState(nullptr, false, false, {}, true);
    list_.AddQuad(kFull, kWholeUv, Rgba8(200, 40, 90));
    Draw();
    Rgba c = Pixel(10, 10);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
    // 59.8 + 23.48 + 10.26 comes to 93.54; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(c.r, 0.299 * 200 + 0.587 * 40 + 0.114 * 90, 2);
}

TEST_F(Renderer2DTest, TextureIsDrawnUprightAndTintedByTheVertexColour) {
    auto tex = std::make_shared<Texture>(1, 2);  // top row red, bottom row blue
    const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::copy(px, px + 8, tex->pixels());
    list_.SetState(tex.get(), false, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 255, 128));
    Draw();
    // Each texel covers 32 of the 64 rows. Rows 2 and 61 lie near the outer edges, far from the
    // seam where filtering could mix red and blue.
    Rgba top = Pixel(32, 2), bottom = Pixel(32, 61);
    EXPECT_GT(top.r, 240);
    EXPECT_LT(top.b, 15);
    EXPECT_GT(bottom.b, 110);
    EXPECT_LT(bottom.b, 140) << "blue × 128/255";
    EXPECT_LT(bottom.r, 15);
}

TEST_F(Renderer2DTest, CoverageTextureTakesCoverageFromAlphaAndColourFromTheVertex) {
    auto mask = std::make_shared<Texture>(2, 1);  // black, left half covered
    const uint8_t px[8] = {0, 0, 0, 255, 0, 0, 0, 0};
    std::copy(px, px + 8, mask->pixels());
    // The second argument switches the batch to coverage mode. The mask's colour is black, so any
    // texture colour leaking through would darken the green.
    list_.SetState(mask.get(), true, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(0, 255, 0));
    Draw();
    EXPECT_EQ(Pixel(4, 32).g, 255) << "covered: the vertex colour, not the texture's black";
    EXPECT_EQ(Pixel(60, 32).g, 0) << "uncovered: the background";
}

TEST_F(Renderer2DTest, StraightAlphaBlendsOverTheBackground) {
    // No state is set, so the quad uses the list's initial one. Black at alpha 128 leaves 255 × (1
    // − 128/255) = 127 of the white background.
    list_.AddQuad(kFull, kWholeUv, Rgba8(0, 0, 0, 128));
    Draw(1, 1, 1);
    EXPECT_NEAR(Pixel(32, 32).r, 127, 2);
}

TEST_F(Renderer2DTest, CoordinateSpaceIsStretchedOverTheTarget) {
    // A list laid out for a 32×32 window on a 64×64 drawable (high DPI).
    list_.AddQuad(Rect(0, 0, 16, 16), kWholeUv, Rgba8(255, 0, 0));
    // Clears by hand because Draw passes no coordinate size to Render. With 32 units over 64
    // pixels, the 16-unit quad ends at pixel 32, between the two samples.
    glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_->Render(list_, target(), {32, 32});
    Capture();
    EXPECT_EQ(Pixel(31, 31).r, 255);
    EXPECT_EQ(Pixel(33, 33).r, 0);
}

TEST_F(Renderer2DTest, ChangedTextureIsUploadedAgainOnlyWhenMarkedDirty) {
    auto tex = Solid(4, 4, 255, 0, 0, 255);
    list_.SetState(tex.get(), false, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 255, 255));
    Draw();
    EXPECT_EQ(Pixel(8, 8).r, 255);
    EXPECT_NE(tex->gpuHandle, 0u);

    // Turns red into green in memory without touching the version, so the next Draw must still
    // show red.
    for (int i = 0; i < 16; ++i) tex->pixels()[i * 4] = 0, tex->pixels()[i * 4 + 1] = 255;
    Draw();
    EXPECT_EQ(Pixel(8, 8).r, 255) << "unchanged version: the uploaded copy is kept";
    tex->MarkDirty();
    Draw();
    EXPECT_EQ(Pixel(8, 8).r, 0);
    EXPECT_EQ(Pixel(8, 8).g, 255);
    EXPECT_EQ(tex->gpuVersion, tex->version());
}

TEST_F(Renderer2DTest, TextureThatGoesAwayFreesItsGlCopy) {
    auto tex = Solid(4, 4, 255, 0, 0, 255);
    list_.SetState(tex.get(), false, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 255, 255));
    Draw();
    EXPECT_EQ(renderer_->textures().size(), 1u);
    // The GL name is saved before the texture object is gone. The list is emptied first because it
    // was given a raw pointer. The name is checked after one more Draw, which leaves room for the
    // deletion to wait until a render.
    GLuint name = tex->gpuHandle;
    list_.Clear();
    tex.reset();
    EXPECT_EQ(renderer_->textures().size(), 0u);
    Draw();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(Renderer2DTest, CopyOfATextureGetsItsOwnGlCopy) {
    auto a = Solid(2, 2, 255, 0, 0, 255);
    list_.SetState(a.get(), false, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 255, 255));
    Draw();
    // The copy is made after the original was uploaded, when its handle is already non-zero. A
    // copy that kept using this handle would show the old pixels, or lose its picture once the
    // original is destroyed.
    auto b = std::make_shared<Texture>(*a);
    b->pixels()[1] = 255;  // first pixel yellow in the copy only
    list_.Clear();
    list_.SetState(b.get(), false, false, {}, false);
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 255, 255));
    Draw();
    EXPECT_NE(a->gpuHandle, b->gpuHandle);
    EXPECT_EQ(Pixel(2, 2).g, 255);
    a.reset();
    Draw();
    EXPECT_EQ(Pixel(2, 2).g, 255) << "the copy's texture survives the original";
}

TEST_F(Renderer2DTest, ListWithIndicesPastItsVerticesIsRefusedWithOneWarning) {
    int warnings = 0;
    // The listener captures a local by reference, so it must be removed before the test returns.
    // The comparison adds 1 for a warning and 0 for other levels.
    int id =
        Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    list_.AddQuad(kFull, kWholeUv, Rgba8(255, 0, 0));
    // Index 99 lies far past the vertices of a single quad. The whole list must be dropped, which
    // leaves the centre black, and the second Draw must not warn again.
    list_.indices[2] = 99;
    Draw();
    Draw();
    Log::RemoveListener(id);
    EXPECT_EQ(Pixel(32, 32).r, 0);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine::test
