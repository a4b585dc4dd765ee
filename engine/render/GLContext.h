#pragma once
// A current-able OpenGL 3.3 core context together with the framebuffer its frames go to.
// GL objects made while a context is current belong to it: destroy renderers before their context.
#include <string>

#include "engine/render/RenderTarget.h"

namespace engine {

class GLContext {
public:
    virtual ~GLContext() = default;
    virtual bool MakeCurrent() = 0;
    // The framebuffer and its size in pixels as of now (a window's follows its drawable size).
    virtual RenderTarget target() const = 0;
    // Shows the finished frame (swaps a window's buffers); read pixels before calling it.
    virtual void Present() = 0;
    // One line for the log: kind of context, GL renderer and version.
    virtual std::string description() const = 0;
};

}  // namespace engine
