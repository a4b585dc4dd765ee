#pragma once
// The OpenGL 3.3 core context of an SDL window; frames go to the window's back buffer.
#include <memory>
#include <string>

#include "engine/render/GLContext.h"

struct SDL_Window;

namespace engine {

class WindowGLContext final : public GLContext {
public:
    // Set the GL attributes before the window is created (SDL reads them when it picks the visual).
    static void RequestAttributes();
    // The window must have been created with SDL_WINDOW_OPENGL. The new context is current.
    static std::unique_ptr<WindowGLContext> Create(SDL_Window* window, bool vsync,
                                                   std::string* error = nullptr);
    ~WindowGLContext() override;
    WindowGLContext(const WindowGLContext&) = delete;
    WindowGLContext& operator=(const WindowGLContext&) = delete;

    bool MakeCurrent() override;
    RenderTarget target() const override;
    void Present() override;
    std::string description() const override;

private:
    WindowGLContext(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
    bool vsync_ = false;
};

}  // namespace engine
