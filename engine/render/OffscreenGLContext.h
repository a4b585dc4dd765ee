#pragma once
// An OpenGL 3.3 core context that needs no display (EGL on Mesa), drawing into a framebuffer object of
// the requested size. Used headless: tests, benchmarks, screenshots of runs without a window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GLContext.h"

namespace engine {

class OffscreenGLContext final : public GLContext {
public:
    // Tries the surfaceless platform, then an EGL device, then the default display with a pbuffer.
    // None: returns null and *error says why each way failed. The new context is current.
    static std::unique_ptr<OffscreenGLContext> Create(int width, int height, std::string* error = nullptr);
    ~OffscreenGLContext() override;
    OffscreenGLContext(const OffscreenGLContext&) = delete;
    OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

    bool MakeCurrent() override;
    RenderTarget target() const override { return {fbo_, width_, height_}; }
    void Present() override;
    std::string description() const override;
    // Reallocates the framebuffer at the new size (contents are lost); false for a size GL refuses.
    bool Resize(int width, int height, std::string* error = nullptr);

private:
    OffscreenGLContext() = default;
    bool TryDisplay(void* display, const char* way, std::string& why);
    bool AllocateFramebuffer(int width, int height, std::string& why);
    void ReleaseFramebuffer();

    // EGL handles, kept as void* so that users need no EGL headers.
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    std::string way_;
    uint32_t fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
