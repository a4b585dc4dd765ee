#pragma once
// A small offscreen GL context per test; the test is skipped, with the reason, where no GL can be had.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Screenshot.h"

namespace engine::test {

struct Rgba {
    int r, g, b, a;
};

class OffscreenGLTest : public ::testing::Test {
public:
    static constexpr int kSize = 64;

protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenGLContext::Create(kSize, kSize, &error);
        if (!context_) GTEST_SKIP() << error;
    }

    RenderTarget target() const { return context_->target(); }

    // Reads back the frame; (x, y) in pixels from the top left.
    void Capture() { frame_ = Screenshot::Capture(target()); }
    Rgba Pixel(int x, int y) const {
        const uint8_t* p = frame_->pixels() + (static_cast<size_t>(y) * frame_->width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<OffscreenGLContext> context_;
    std::shared_ptr<Texture> frame_;
};

inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine::test
