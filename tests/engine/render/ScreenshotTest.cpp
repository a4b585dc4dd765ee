/*
 * Checks that a frame read back from GL comes out top row first with opaque alpha, and that it
 * survives being written as PNG and loaded again. The tests paint red with a blue band at the
 * bottom, so a vertical flip cannot go unnoticed.
 */
#include <epoxy/gl.h>

#include <filesystem>

#include "OffscreenGLTest.h"
#include "engine/render/Screenshot.h"

namespace engine::test {
namespace {

using ScreenshotTest = OffscreenGLTest;

// Paints with plain GL so that the read-back is checked against GL's own bottom-left origin.
void PaintRedWithBlueBottomRows(const RenderTarget& t, int rows) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    // Alpha is painted as 0.25 so that the opaque 255 expected later has to come from the capture.
    glClearColor(1, 0, 0, 0.25f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom, so this confines the second clear to the lowest
    // rows.
    glScissor(0, 0, t.width, rows);
    glClearColor(0, 0, 1, 0.25f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(ScreenshotTest, CaptureHasRowsTopToBottomAndOpaqueAlpha) {
    PaintRedWithBlueBottomRows(target(), 8);
    Capture();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(frame_->width(), kSize);
    EXPECT_EQ(frame_->height(), kSize);
    // With 8 blue rows of 64, row 55 is the last red one and row 56 the first blue one.
    Rgba top = Pixel(5, 0), bottom = Pixel(5, kSize - 1), lastRed = Pixel(5, kSize - 9);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(lastRed.r, 255);
    EXPECT_EQ(bottom.b, 255);
    EXPECT_EQ(Pixel(5, kSize - 8).b, 255);
    EXPECT_EQ(top.a, 255);
}

TEST_F(ScreenshotTest, PngRoundTripsThroughTheTextureLoader) {
    PaintRedWithBlueBottomRows(target(), 8);
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path =
        std::filesystem::temp_directory_path() / ("wreckcrew_shot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(Screenshot::CapturePng(target(), path.string(), &error)) << error;
    auto loaded = Texture::FromFile(path.string(), &error);
    // Removed before the load is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    Capture();
    ASSERT_EQ(loaded->width(), frame_->width());
    ASSERT_EQ(loaded->height(), frame_->height());
    EXPECT_TRUE(std::equal(frame_->pixels(), frame_->pixels() + kSize * kSize * 4, loaded->pixels()));
}

TEST_F(ScreenshotTest, UnwritablePathFailsNamingThePath) {
    Texture image(2, 2);
    std::string error;
    EXPECT_FALSE(Screenshot::WritePng(image, "/nonexistent-dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
