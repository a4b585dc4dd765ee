/*
 * Opens a GL or GL ES context on an SDL window, as GLDialect selects, and presents its frames.
 * RequestAttributes must run before the window exists, then Create makes the context and checks
 * its version. The window is only borrowed: the destructor deletes the context and leaves the
 * window alone.
 */
#include "engine/render/WindowGLContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/GLDialect.h"

namespace engine {

void WindowGLContext::RequestAttributes() {
    const bool es = GLDialect::isES();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // Asks for ES 3.0 or desktop 3.3, the same minimum that Create checks afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::unique_ptr<WindowGLContext> WindowGLContext::Create(SDL_Window* window, bool vsync, std::string* error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        if (error)
            *error = std::string("no ") + GLDialect::Name() + " context for the window: " + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowGLContext> ctx(new WindowGLContext(window, context));
    // epoxy gives the version as major × 10 + minor, so 3.3 is 33. It reads the current context,
    // which SDL_GL_CreateContext has just set. On failure ctx deletes the context.
    if (epoxy_gl_version() < (GLDialect::isES() ? 30 : 33)) {
        if (error) *error = std::string("the window's OpenGL is older than ") + GLDialect::Name();
        return nullptr;
    }
    if (vsync) {
        // Adaptive sync first (tears rather than halving the rate on a late frame), then plain.
        ctx->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
        if (!ctx->vsync_) Log::Info("VSync not available: ", SDL_GetError());
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    return ctx;
}

WindowGLContext::~WindowGLContext() {
    SDL_GL_DeleteContext(context_);
}

bool WindowGLContext::MakeCurrent() {
    // Skips the switch when the context is already current.
    if (SDL_GL_GetCurrentContext() == context_) return true;
    if (SDL_GL_MakeCurrent(window_, context_) == 0) return true;
    Log::Error("Window GL context could not be made current: ", SDL_GetError());
    return false;
}

// The framebuffer stays 0, the back buffer. The size is asked for on each call, so a resize shows
// up at once, and it is in pixels, which on a high-DPI display can exceed the window's size.
RenderTarget WindowGLContext::target() const {
    RenderTarget t;
    SDL_GL_GetDrawableSize(window_, &t.width, &t.height);
    return t;
}

void WindowGLContext::Present() {
    SDL_GL_SwapWindow(window_);
}

// glGetString reads the current context, so this one must be current.
std::string WindowGLContext::description() const {
    std::ostringstream os;
    RenderTarget t = target();
    os << "window (" << SDL_GetCurrentVideoDriver() << "), "
       << reinterpret_cast<const char*>(glGetString(GL_RENDERER)) << ", GL "
       << reinterpret_cast<const char*>(glGetString(GL_VERSION)) << ", " << t.width << "x" << t.height
       << (vsync_ ? ", vsync" : "");
    return os.str();
}

}  // namespace engine
