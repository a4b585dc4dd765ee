// Draws the sample package through the GL renderer, headless, and keeps the picture as a PNG
// (WRECKCREW_UI_SNAPSHOT names the file; otherwise it goes to the test temp folder).
#include <epoxy/gl.h>

#include <cstdlib>

#include "UiTestSupport.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GRoot.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screenshot.h"

namespace engine::gui::test {
namespace {

constexpr int kWidth = 360, kHeight = 640;

class UiSnapshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::string error;
        context_ = OffscreenGLContext::Create(kWidth, kHeight, &error);
        // The skip leaves SetUp at once with renderer_ still null, and gtest then passes over the
        // test body but still runs TearDown, which therefore has to cope with both pointers being
        // empty.
        if (!context_) GTEST_SKIP() << error;
        renderer_ = Renderer2D::Create(&error);
        ASSERT_TRUE(renderer_) << error;
    }
    // The renderer is dropped while the context it was created under still exists. The members are
    // declared in the order that gives the same sequence if they are destroyed without these
    // resets.
    void TearDown() override {
        renderer_.reset();
        context_.reset();
        UiTest::TearDown();
    }
    std::shared_ptr<Texture> Render() {
        DrawList2D list;
        stage().Draw(list);
        glBindFramebuffer(GL_FRAMEBUFFER, context_->target().framebuffer);
        // Magenta stands for "nothing drawn here": were the background missing, the pixel at (2,
        // 2) would read FF00FF and the comparison with 1E2A44 would fail.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer_->Render(list, context_->target(), stage().windowSize());
        return Screenshot::Capture(context_->target());
    }
    static Color Pixel(const Texture& t, int x, int y) {
        // Rows are taken as tightly packed, four bytes to a pixel, so (180, 418) in a 360 wide
        // picture starts at byte (418 * 360 + 180) * 4 = 602640. There is no range check; x and y
        // must lie inside the texture.
        const uint8_t* p = t.pixels() + (static_cast<size_t>(y) * t.width() + x) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    std::unique_ptr<OffscreenGLContext> context_;
    std::unique_ptr<Renderer2D> renderer_;
};

TEST_F(UiSnapshotTest, SamplePackageDrawsHeadless) {
    stage().SetWindowSize(kWidth, kHeight);
    Sample();
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    ASSERT_NE(main, nullptr);
    main->MakeFullScreen();
    main->AddRelation(stage().root().get(), RelationType::Size);
    stage().root()->AddChild(main);
    Frames(1);
    auto frame = Render();
    ASSERT_NE(frame, nullptr);

    const char* out = std::getenv("WRECKCREW_UI_SNAPSHOT");
    const std::string path = out ? out : ::testing::TempDir() + "ui_snapshot.png";
    std::string error;
    EXPECT_TRUE(Screenshot::WritePng(*frame, path, &error)) << error;

    // Root units are half a pixel here (720×1280 on 360×640).
    EXPECT_EQ(Pixel(*frame, 2, 2), Color::FromBytes(0x1E, 0x2A, 0x44));      // background
    EXPECT_EQ(Pixel(*frame, 180, 418), Color::FromBytes(0x3A, 0x7B, 0xD5));  // OK button, away from its title
    const Color locked = Pixel(*frame, 140, 470);                            // the greyed button
    // Grey means equal channels, whatever the brightness. The tolerance of 0.02 is about 5 steps
    // of 255.
    EXPECT_NEAR(locked.r, locked.g, 0.02f);
    EXPECT_NEAR(locked.g, locked.b, 0.02f);
}

}  // namespace
}  // namespace engine::gui::test
