/*
 * Checks the offscreen GL context that the other rendering tests can build on: its version and
 * profile, its framebuffer, resizing and use beside a second context. The fixture supplies a
 * square context of kSize pixels, or skips the test where GL is not available.
 */
#include <epoxy/gl.h>

#include "OffscreenGLTest.h"
#include "engine/render/OffscreenGLContext.h"

namespace engine::test {
namespace {

using OffscreenGLContextTest = OffscreenGLTest;

TEST_F(OffscreenGLContextTest, GivesGl33CoreWithAFramebufferOfTheRequestedSize) {
    // epoxy gives the version as ten times the major number plus the minor, so 33 means 3.3.
    EXPECT_GE(epoxy_gl_version(), 33);
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
    RenderTarget t = target();
    EXPECT_NE(t.framebuffer, 0u);
    EXPECT_EQ(t.width, kSize);
    EXPECT_EQ(t.height, kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_NE(context_->description().find("GL"), std::string::npos);
}

TEST_F(OffscreenGLContextTest, ResizeKeepsTheOldTargetWhenTheSizeIsRefused) {
    std::string error;
    ASSERT_TRUE(context_->Resize(30, 50, &error)) << error;
    EXPECT_EQ(target().width, 30);
    EXPECT_EQ(target().height, 50);
    // A zero width must be refused before the 30 x 50 target is given up; the checks below find it
    // still complete.
    EXPECT_FALSE(context_->Resize(0, 50, &error));
    EXPECT_NE(error.find("0x50"), std::string::npos) << error;
    EXPECT_EQ(target().width, 30);
    glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
}

TEST_F(OffscreenGLContextTest, TwoContextsKeepTheirOwnFramebuffers) {
    std::string error;
    auto other = OffscreenGLContext::Create(8, 4, &error);
    ASSERT_TRUE(other) << error;
    // Framebuffer names belong to one context, and both may use the same number. The right context
    // must therefore be current before each capture.
    ASSERT_TRUE(context_->MakeCurrent());
    Capture();
    EXPECT_EQ(frame_->width(), kSize);
    ASSERT_TRUE(other->MakeCurrent());
    auto small = Screenshot::Capture(other->target());
    EXPECT_EQ(small->width(), 8);
    EXPECT_EQ(small->height(), 4);
}

}  // namespace
}  // namespace engine::test
